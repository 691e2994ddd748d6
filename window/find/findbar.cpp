// SPDX-License-Identifier: MIT
#include "window/find/findbar.h"

#include "window/controls/spoken.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

QToolButton *NewButton(const QString &caption, const QString &toolTip, QWidget *parent) {
  auto *button = new QToolButton(parent);
  button->setText(caption);
  button->setToolTip(toolTip);
  button->setAutoRaise(true);
  return button;
}

} // namespace

TFindBar::TFindBar(QWidget *parent)
    : QWidget(parent), edFind(new QLineEdit(this)), lblMatches(new QLabel(this)),
      btnPrevious(NewButton(QStringLiteral("Previous"), QStringLiteral("Shift+Enter"), this)),
      btnNext(NewButton(QStringLiteral("Next"), QStringLiteral("Enter"), this)),
      btnClose(NewButton(QStringLiteral("Close"), QStringLiteral("Escape"), this)) {
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 1, 2, 1);
  auto *findLabel = new QLabel(QStringLiteral("Find:"), this);
  findLabel->setBuddy(edFind);
  layout->addWidget(findLabel);
  edFind->setMaximumWidth(300);
  edFind->setClearButtonEnabled(true);
  layout->addWidget(edFind, 1);
  lblMatches->setTextFormat(Qt::PlainText);
  lblMatches->setMinimumWidth(80);
  layout->addWidget(lblMatches);
  layout->addWidget(btnPrevious);
  layout->addWidget(btnNext);
  layout->addStretch(1);
  layout->addWidget(btnClose);
  SetSpoken(edFind, QStringLiteral("Find"), QStringLiteral("Text to find in the page"));
  SetSpoken(lblMatches, QStringLiteral("Matches"), QStringLiteral("How many matches the page has"));
  SetSpoken(btnPrevious, QStringLiteral("Previous match"),
            QStringLiteral("Go to the previous match (Shift+Enter)"));
  SetSpoken(btnNext, QStringLiteral("Next match"), QStringLiteral("Go to the next match (Enter)"));
  SetSpoken(btnClose, QStringLiteral("Close find"), QStringLiteral("Close the find bar (Escape)"));
  edFind->installEventFilter(this);
  connect(edFind, &QLineEdit::textChanged, this, &TFindBar::TextChanged);
  connect(btnPrevious, &QToolButton::clicked, this, &TFindBar::FindPrevious);
  connect(btnNext, &QToolButton::clicked, this, &TFindBar::FindNext);
  connect(btnClose, &QToolButton::clicked, this, &TFindBar::Close);
}

void TFindBar::Open() {
  FOpen = true;
  show();
  edFind->setFocus(Qt::ShortcutFocusReason);
  edFind->selectAll();
}

void TFindBar::Close() {
  FOpen = false;
  hide();
  ClearMatches();
  emit Closed();
}

QString TFindBar::Text() const { return edFind->text(); }

void TFindBar::ClearMatches() { lblMatches->clear(); }

void TFindBar::ShowMatches(int count, int activeMatchOrdinal) {
  lblMatches->setText(count == 0 ? QStringLiteral("no matches")
                                 : QStringLiteral("%1 of %2").arg(activeMatchOrdinal).arg(count));
}

bool TFindBar::eventFilter(QObject *watched, QEvent *event) {
  if (watched != edFind || event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  const auto *key = static_cast<QKeyEvent *>(event);
  switch (key->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    if (key->modifiers() & Qt::ShiftModifier)
      emit FindPrevious();
    else
      emit FindNext();
    return true;
  case Qt::Key_Escape:
    Close();
    return true;
  default:
    return QWidget::eventFilter(watched, event);
  }
}
