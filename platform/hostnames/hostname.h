// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace HostName {

// The form in which host names compare: the ASCII ("xn--") form in lower case, without a
// trailing dot. Empty when name is not a valid host name.
QString Comparable(QString name);

// An entry of a list of hosts in the build's settings: one host, or with a leading dot a domain
// and every host below it.
struct TListEntry {
  QString Host; // in the form in which it compares; empty when the entry names no valid host
  bool WithSubdomains;
};
TListEntry ListEntry(const QString &entry);

} // namespace HostName
