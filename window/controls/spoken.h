// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// Gives control the name and description that a screen reader says for it.
void SetSpoken(QWidget *control, const QString &name, const QString &description);
