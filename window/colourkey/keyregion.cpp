// SPDX-License-Identifier: MIT
#include "window/colourkey/keyregion.h"

#include <algorithm>

namespace {

constexpr quint32 ColourBits = 0x00ffffff;
// Pixels tested at once: a fixed count, so the compiler makes vector code of the test, and a
// branch only every so many pixels.
constexpr int Chunk = 32;

bool IsKey(quint32 pixel) { return (pixel & ColourBits) == TKeyRegion::Key; }

bool ChunkHasKey(const quint32 *pixels) {
  quint32 hit = 0;
  for (int i = 0; i < Chunk; ++i)
    hit |= quint32((pixels[i] & ColourBits) == TKeyRegion::Key);
  return hit != 0;
}

// The first key pixel of line in [from, to), or to.
int FindKey(const quint32 *line, int from, int to) {
  int x = from;
  while (x + Chunk <= to && !ChunkHasKey(line + x))
    x += Chunk;
  while (x < to && !IsKey(line[x]))
    ++x;
  return x;
}

} // namespace

bool TKeyRegion::Reads(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

void TKeyRegion::Reset(const QSize &size) {
  FSize = size;
  FRows.assign(std::max(size.height(), 0), TRuns());
  FKeyRows = 0;
}

bool TKeyRegion::Update(const QImage &image, const QRect &area) {
  const QRect read = area & QRect(QPoint(), FSize);
  if (read.isEmpty())
    return false;
  const int from = read.left();
  const int to = read.right() + 1;
  bool changed = false;
  TRuns runs;
  // Appends a run, joined to the last one when they touch, so that equal rows compare equal.
  const auto append = [&runs](int left, int right) {
    if (!runs.empty() && runs.back().right == left)
      runs.back().right = right;
    else
      runs.push_back({left, right});
  };
  for (int y = read.top(); y <= read.bottom(); ++y) {
    const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
    TRuns &known = FRows[y];
    int x = FindKey(line, from, to);
    if (x == to && known.empty())
      continue;
    runs.clear();
    // What was known left of the area stays, as does what was known right of it.
    for (const TRun &run : known)
      if (run.left < from)
        append(run.left, std::min(run.right, from));
    while (x < to) {
      int end = x + 1;
      while (end < to && IsKey(line[end]))
        ++end;
      append(x, end);
      x = FindKey(line, end, to);
    }
    for (const TRun &run : known)
      if (run.right > to)
        append(std::max(run.left, to), run.right);
    if (runs == known)
      continue;
    FKeyRows += int(!runs.empty()) - int(!known.empty());
    known.swap(runs);
    changed = true;
  }
  return changed;
}

std::vector<QRect> TKeyRegion::Rects() const {
  std::vector<QRect> rects;
  if (FKeyRows == 0)
    return rects;
  const int height = int(FRows.size());
  for (int top = 0; top < height;) {
    const TRuns &runs = FRows[top];
    int bottom = top + 1;
    while (bottom < height && FRows[bottom] == runs)
      ++bottom;
    for (const TRun &run : runs)
      rects.emplace_back(QPoint(run.left, top), QPoint(run.right - 1, bottom - 1));
    top = bottom;
  }
  return rects;
}
