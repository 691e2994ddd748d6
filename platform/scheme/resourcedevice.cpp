// SPDX-License-Identifier: MIT
#include "platform/scheme/resourcedevice.h"

#include "platform/scheme/resourcehandler.h"

#include <algorithm>
#include <climits>

TResourceDevice::TResourceDevice(std::shared_ptr<TResourceHandlerBase> handler, qint64 length,
                                 QObject *parent)
    : QIODevice(parent), FHandler(std::move(handler)), FLength(length) {
  open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool TResourceDevice::seek(qint64 position) {
  if (position < 0 || position > FLength || !FHandler->SeekResponse(position)) {
    FFailed = true;
    return false;
  }
  FHandlerPosition = position;
  return QIODevice::seek(position);
}

qint64 TResourceDevice::readData(char *data, qint64 maxSize) {
  if (FFailed)
    return -1;
  const qint64 left = FLength - FHandlerPosition;
  if (left <= 0)
    return 0;
  int bytesRead = 0;
  const int bytesToRead = static_cast<int>(std::min<qint64>({maxSize, left, INT_MAX}));
  // A body that ends before its announced length fails the response: the runtime would
  // otherwise wait for the missing bytes for ever.
  if (!FHandler->ReadResponse(data, bytesToRead, bytesRead) || bytesRead <= 0)
    return -1;
  FHandlerPosition += bytesRead;
  return bytesRead;
}
