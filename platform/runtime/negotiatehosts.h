// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QStringList>

// The runtime's switch that lets hosts have the person's Kerberos ticket when they ask for it
// (SPNEGO) on https addresses; empty when no entry names a host. An entry names one host; an entry
// with a leading dot also covers that domain and every host below it.
QByteArray NegotiateHostsSwitch(const QStringList &entries);
