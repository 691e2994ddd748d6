// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

class QWidget;

// The controls under top that a person can reach with the keyboard and a screen reader would
// leave without a name or a description, each as its class and name.
QStringList UnspokenControls(const QWidget *top);
