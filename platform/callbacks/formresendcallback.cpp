// SPDX-License-Identifier: MIT
#include "platform/callbacks/formresendcallback.h"

// False is the default, so the form is sent again only after an explicit Cont.
IFormResendCallback::IFormResendCallback(TAnswer answer) : FAnswer(std::move(answer), false) {}

void IFormResendCallback::Cont() const { FAnswer.Give(true); }

void IFormResendCallback::Cancel() const { FAnswer.Give(false); }
