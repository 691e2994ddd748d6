// SPDX-License-Identifier: MIT
#pragma once

#include "platform/callbacks/oneanswer.h"

// The answer to whether a page that was the answer to a form is loaded again, which sends the form
// again. Copies share the one question; it is answered once, and the last copy to go unanswered
// sends nothing.
class IFormResendCallback {
public:
  // resend: the person said to send the form again.
  using TAnswer = std::function<void(bool resend)>;

  explicit IFormResendCallback(TAnswer answer);

  // Sends the form again.
  void Cont() const;
  // Leaves the page as it is.
  void Cancel() const;

private:
  TOneAnswer<bool> FAnswer;
};
