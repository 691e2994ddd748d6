// SPDX-License-Identifier: MIT
#pragma once

// The local file scheme: URL mapping and decoding, the listing page and its entries, and the
// handler that serves files, listings and the not-found page.
#include "localscheme/fileinfo.h"
#include "localscheme/filescheme.h"
#include "localscheme/jsstring.h"
#include "localscheme/listing.h"
#include "localscheme/localurl.h"
#include "localscheme/mimetype.h"
