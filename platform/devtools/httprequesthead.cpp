// SPDX-License-Identifier: MIT
#include "platform/devtools/httprequesthead.h"

#include <algorithm>

namespace {

// The blank line counts as part of the head: Length adds its four bytes, and Parse cuts the text
// before them.
constexpr QByteArrayView HeadEnd = "\r\n\r\n";

// RFC 9110 token characters.
bool IsToken(QByteArrayView text) {
  if (text.isEmpty())
    return false;
  for (const char c : text) {
    const bool alphanumeric =
        (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alphanumeric && !QByteArrayView("!#$%&'*+-.^_`|~").contains(c))
      return false;
  }
  return true;
}

// Visible ASCII and octets above it, with spaces and tabs between.
bool IsFieldValue(QByteArrayView value) {
  for (const char c : value) {
    // Where char is signed, 0xC3 would be negative and fall under 0x20, so the tests need the
    // unsigned value.
    const auto octet = static_cast<unsigned char>(c);
    if ((octet < 0x20 && c != '\t') || octet == 0x7f)
      return false;
  }
  return true;
}

// An origin-form or absolute target: visible ASCII only.
bool IsTarget(QByteArrayView target) {
  if (target.isEmpty())
    return false;
  for (const char c : target) {
    const auto octet = static_cast<unsigned char>(c);
    if (octet <= 0x20 || octet >= 0x7f)
      return false;
  }
  return true;
}

bool HasToken(QByteArrayView list, QByteArrayView token) {
  // Items are trimmed because lists put spaces after commas: "keep-alive, Upgrade" splits into
  // "keep-alive" and " Upgrade", and the second matches "upgrade" in any case.
  for (const QByteArrayView item : QByteArray(list.toByteArray()).split(',')) {
    if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

} // namespace

qsizetype THttpRequestHead::Length(QByteArrayView data, qsizetype limit) {
  // The blank line must end within limit, so only the first limit bytes are searched. "GET /
  // HTTP/1.0" with its blank line takes 18 bytes: a limit of 18 answers 18, a limit of 17 answers
  // -1.
  const qsizetype end = data.first(std::min(limit, data.size())).indexOf(HeadEnd);
  if (end >= 0)
    return end + HeadEnd.size();
  // With limit bytes here and no blank line among them, no later byte can bring the head within
  // the limit.
  return data.size() >= limit ? -1 : 0;
}

std::optional<THttpRequestHead> THttpRequestHead::Parse(QByteArrayView data) {
  const qsizetype end = data.indexOf(HeadEnd);
  if (end < 0)
    return std::nullopt;
  // Splitting at \n alone, then asking each line but the last for its \r, finds a bare \n as a
  // line without \r and refuses the head.
  const QList<QByteArray> lines = data.first(end).toByteArray().split('\n');
  THttpRequestHead head;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Every line but the last has lost its \n to the split; the last ends at the blank line.
    QByteArrayView line = lines[i];
    if (i + 1 < lines.size()) {
      if (!line.endsWith('\r'))
        return std::nullopt;
      line.chop(1);
    }
    // The \r of a proper line end is gone by now, so one that is left stands alone inside the
    // line.
    if (line.contains('\r'))
      return std::nullopt;
    if (i == 0) {
      const QList<QByteArray> parts = line.toByteArray().split(' ');
      // Two spaces in a row make an empty part, hence four parts, and the line is refused.
      if (parts.size() != 3 || !IsToken(parts[0]) || !IsTarget(parts[1]) ||
          (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0"))
        return std::nullopt;
      head.FMethod = parts[0];
      head.FTarget = parts[1];
      continue;
    }
    const qsizetype colon = line.indexOf(':');
    // A folded line is refused here too: it begins with a space or tab, which no token may hold.
    // So is "Host : x", for the space before its colon.
    if (colon <= 0 || !IsToken(line.first(colon)))
      return std::nullopt;
    const QByteArrayView value = line.sliced(colon + 1).trimmed();
    if (!IsFieldValue(value))
      return std::nullopt;
    head.FFields.append({line.first(colon).toByteArray(), value.toByteArray()});
  }
  return head;
}

QByteArray THttpRequestHead::Field(QByteArrayView name) const {
  // The first field of that name wins. An empty value looks the same as a missing field; Has tells
  // them apart.
  for (const TField &field : FFields) {
    if (field.Name.compare(name, Qt::CaseInsensitive) == 0)
      return field.Value;
  }
  return {};
}

bool THttpRequestHead::Has(QByteArrayView name) const {
  for (const TField &field : FFields) {
    if (field.Name.compare(name, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

bool THttpRequestHead::IsWebSocketUpgrade() const {
  return HasToken(Field("Upgrade"), "websocket") && HasToken(Field("Connection"), "upgrade");
}

std::optional<qint64> THttpRequestHead::BodyLength() const {
  // Tested before Content-Length, so a head with both fields has no readable length.
  if (Has("Transfer-Encoding"))
    return std::nullopt;
  qsizetype lengths = 0;
  QByteArray length;
  for (const TField &field : FFields) {
    if (field.Name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
      ++lengths;
      length = field.Value;
    }
  }
  if (lengths == 0)
    return 0;
  // Eighteen digits at most: 999999999999999999 still fits a qint64, so the conversion at the end
  // cannot overflow.
  if (lengths > 1 || length.isEmpty() || length.size() > 18)
    return std::nullopt;
  // Digits only, since toLongLong by itself would also take a sign, as in "+5".
  for (const char c : std::as_const(length)) {
    if (c < '0' || c > '9')
      return std::nullopt;
  }
  return length.toLongLong();
}
