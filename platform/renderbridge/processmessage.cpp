// SPDX-License-Identifier: MIT
#include "platform/renderbridge/processmessage.h"

QString IListValue::GetString(int index) const {
  if (index < 0 || index >= FValues.size() || FValues[index].typeId() != QMetaType::QString)
    return {};
  return FValues[index].toString();
}

namespace TProcessMessage {

std::shared_ptr<IProcessMessage> New(const QString &name) {
  return std::make_shared<IProcessMessage>(name);
}

} // namespace TProcessMessage
