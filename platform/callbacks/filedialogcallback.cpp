// SPDX-License-Identifier: MIT
#include "platform/callbacks/filedialogcallback.h"

// Cancel gives the same answer as the default, so the receiver cannot tell a cancelled dialog from
// an unanswered one.
IFileDialogCallback::IFileDialogCallback(TAnswer answer) : FAnswer(std::move(answer), QString()) {}

void IFileDialogCallback::Cont(const QString &filePath) const { FAnswer.Give(filePath); }

void IFileDialogCallback::Cancel() const { FAnswer.Give(QString()); }
