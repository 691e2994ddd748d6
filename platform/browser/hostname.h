// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace HostName {

// The form in which host names compare: the ASCII ("xn--") form in lower case, without a
// trailing dot. Empty when name is not a valid host name.
QString Comparable(QString name);

} // namespace HostName
