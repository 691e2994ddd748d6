// SPDX-License-Identifier: MIT
#pragma once

#include "platform/browser/certificateerror.h"

#include <QString>

// What is wrong with the server's certificate, as a clause: "the certificate expired on ...".
QString CertificateProblem(const TCertificateError &error);
// One line for the status bar.
QString CertificateFailureStatusText(const TCertificateError &error);
// A page of the program's own that says what is wrong, who issued the certificate and when it
// is valid, and that the window offers no way past it.
QString CertificateFailurePage(const TCertificateError &error);
