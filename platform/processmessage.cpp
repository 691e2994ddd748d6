#include "platform/processmessage.h"

QString IListValue::GetString(int index) const {
  if (index < 0 || index >= FValues.size() || FValues[index].typeId() != QMetaType::QString)
    return {};
  return FValues[index].toString();
}

void IListValue::SetString(int index, const QString &value) {
  if (index < 0)
    return;
  while (FValues.size() <= index)
    FValues.append(QString());
  FValues[index] = value;
}

namespace TProcessMessage {

std::shared_ptr<IProcessMessage> New(const QString &name) {
  return std::make_shared<IProcessMessage>(name);
}

} // namespace TProcessMessage
