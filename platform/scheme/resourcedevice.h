// SPDX-License-Identifier: MIT
#pragma once

#include <QIODevice>

#include <memory>

class TResourceHandlerBase;

// The body of one response as the runtime reads it, on its input/output thread, in the chunks it
// wants: each read is one ReadResponse of the handler.
class TResourceDevice : public QIODevice {
  Q_OBJECT
public:
  TResourceDevice(std::shared_ptr<TResourceHandlerBase> handler, qint64 length, QObject *parent);

  bool isSequential() const override { return false; }
  qint64 size() const override { return FLength; }
  // The runtime seeks to the start of a requested range. A seek that fails ends the body, so
  // that no byte of another position is delivered.
  bool seek(qint64 position) override;

protected:
  qint64 readData(char *data, qint64 maxSize) override;
  qint64 writeData(const char *, qint64) override { return -1; }

private:
  std::shared_ptr<TResourceHandlerBase> FHandler;
  qint64 FLength;
  qint64 FHandlerPosition = 0;
  bool FFailed = false;
};
