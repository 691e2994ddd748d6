// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

// A bar that finds text in the page: the window searches as the person types, Enter goes to the
// next match and Shift+Enter to the previous one, and Escape closes the bar. It shows which
// match is active of how many.
class TFindBar : public QWidget {
  Q_OBJECT
public:
  explicit TFindBar(QWidget *parent);

  QLineEdit *edFind;
  QLabel *lblMatches;
  QToolButton *btnPrevious;
  QToolButton *btnNext;
  QToolButton *btnClose;

  // Shows the bar, or keeps it shown, with the focus in its text, all of it selected.
  void Open();
  // Hides the bar and raises Closed.
  void Close();
  // Whether the person has the bar open; the window hides it in full screen all the same.
  bool IsOpen() const { return FOpen; }
  QString Text() const;

  // A search is under way, or none is: the count of an earlier one no longer holds.
  void ClearMatches();
  void ShowMatches(int count, int activeMatchOrdinal);

signals:
  void TextChanged(const QString &text);
  void FindNext();
  void FindPrevious();
  void Closed();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  bool FOpen = false;
};
