// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>

#include <vector>

// The pixels of exactly the key colour, fuchsia (#ff00ff), in an image that is repainted in parts:
// each repainted area is read again, the rest is remembered. Rows are kept as runs of key pixels,
// so an image without the key costs one quick test a row and nothing more.
class TKeyRegion {
public:
  // Red, green and blue of the key; the alpha byte does not count.
  static constexpr quint32 Key = 0x00ff00ff;

  // Whether images of format hold their pixels as the key is compared (32 bits, 0xAARRGGBB).
  static bool Reads(QImage::Format format);

  // Starts over for images of size: no key pixel known.
  void Reset(const QSize &size);
  QSize Size() const { return FSize; }

  // Reads area of image again (clipped to it); image has the size given to Reset and a format
  // that Reads. True when the key pixels changed.
  bool Update(const QImage &image, const QRect &area);

  bool IsEmpty() const { return FKeyRows == 0; }
  // The key pixels, in y-x banded order (as QRegion::setRects takes them): rows that have the
  // same runs make one band.
  std::vector<QRect> Rects() const;

private:
  struct TRun {
    int left;
    int right; // one past the last key pixel
    bool operator==(const TRun &other) const = default;
  };
  using TRuns = std::vector<TRun>;

  QSize FSize;
  std::vector<TRuns> FRows;
  // Rows with at least one run.
  int FKeyRows = 0;
};
