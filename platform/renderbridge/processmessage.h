// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVariantList>

#include <memory>

// The processes a message travels between: the browser process, which owns the window, and the
// render side of a page.
enum TProcessId { PID_BROWSER = 0, PID_RENDERER = 1 };

// The arguments of a process message, by index.
class IListValue {
public:
  explicit IListValue(QVariantList values = {}) : FValues(std::move(values)) {}

  // Empty when there is no string at index.
  QString GetString(int index) const;

  const QVariantList &Values() const { return FValues; }

private:
  QVariantList FValues;
};

// A named message between the browser process and the render side of a page.
class IProcessMessage {
public:
  explicit IProcessMessage(const QString &name, QVariantList arguments = {})
      : FName(name), FArguments(std::move(arguments)) {}

  QString GetName() const { return FName; }
  IListValue *GetArgumentList() { return &FArguments; }
  const IListValue *GetArgumentList() const { return &FArguments; }

private:
  QString FName;
  IListValue FArguments;
};

namespace TProcessMessage {
// A new message without arguments.
std::shared_ptr<IProcessMessage> New(const QString &name);
} // namespace TProcessMessage
