// SPDX-License-Identifier: MIT
#pragma once

// The engine's network errors that the program tells apart, by the engine's own numbers.
namespace NetError {

enum : int {
  Aborted = -3, // the load was stopped, or replaced by another
  TimedOut = -7,
  NetworkChanged = -21,
  ConnectionClosed = -100,
  ConnectionReset = -101,
  ConnectionRefused = -102,
  ConnectionAborted = -103,
  ConnectionFailed = -104,
  NameNotResolved = -105,
  InternetDisconnected = -106,
  SslProtocolError = -107,
  AddressUnreachable = -109,
  TunnelConnectionFailed = -111,
  ConnectionTimedOut = -118,
  SocksConnectionFailed = -120,
  ProxyConnectionFailed = -130,
  NameResolutionFailed = -137,
  PinnedKeyNotInChain = -150, // the server's key is not the one pinned for its site
  // The certificate errors run from here down to, not including, CertificateErrorsEnd.
  CertCommonNameInvalid = -200,
  CertDateInvalid = -201,
  CertAuthorityInvalid = -202,
  CertContainsErrors = -203,
  CertNoRevocationMechanism = -204,
  CertUnableToCheckRevocation = -205,
  CertRevoked = -206,
  CertInvalid = -207,
  CertWeakSignatureAlgorithm = -208,
  CertNonUniqueName = -210,
  CertWeakKey = -211,
  CertNameConstraintViolation = -212,
  CertValidityTooLong = -213,
  CertTransparencyRequired = -214,
  CertSymantecLegacy = -215,
  CertKnownInterceptionBlocked = -217,
  CertificateErrorsEnd = -219,
  EmptyResponse = -324, // the server closed the connection without an answer
};

} // namespace NetError
