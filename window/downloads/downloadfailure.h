// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class IDownloadItem;

// Why an interrupted download failed, in a few words ("the connection broke off").
QString DownloadFailureText(const IDownloadItem &download);
