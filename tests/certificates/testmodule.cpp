// SPDX-License-Identifier: MIT
// A PKCS #11 module of the tests': SoftHSM2's tokens, behind a module that counts the wrong PINs
// the tokens are given and can hold its start, as a token's driver that hangs would. With
// QUILLMERE_TEST_MODULE_HOLD naming a file, it starts only once that file exists.
#include <p11-kit/pkcs11.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace {

constexpr char SoftHsm[] = "/usr/lib/softhsm/libsofthsm2.so";

// SoftHSM2's functions, and the same with the two that this module does itself.
CK_FUNCTION_LIST Forwarded;
CK_FUNCTION_LIST Own;
std::atomic<int> WrongPins{0};

bool Held() {
  const char *release = std::getenv("QUILLMERE_TEST_MODULE_HOLD");
  struct stat info;
  return release && *release && stat(release, &info) != 0;
}

CK_RV Initialize(void *arguments) {
  while (Held())
    usleep(20000);
  return Forwarded.C_Initialize(arguments);
}

CK_RV Login(CK_SESSION_HANDLE session, CK_USER_TYPE user, CK_UTF8CHAR_PTR pin, CK_ULONG length) {
  const CK_RV result = Forwarded.C_Login(session, user, pin, length);
  if (result == CKR_PIN_INCORRECT)
    ++WrongPins;
  return result;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) CK_RV C_GetFunctionList(CK_FUNCTION_LIST_PTR_PTR list) {
  static void *const library = dlopen(SoftHsm, RTLD_NOW | RTLD_LOCAL);
  const auto softHsmList =
      library ? reinterpret_cast<CK_C_GetFunctionList>(dlsym(library, "C_GetFunctionList"))
              : nullptr;
  CK_FUNCTION_LIST_PTR functions = nullptr;
  if (!softHsmList || softHsmList(&functions) != CKR_OK)
    return CKR_GENERAL_ERROR;
  Forwarded = *functions;
  Own = *functions;
  Own.C_Initialize = Initialize;
  Own.C_Login = Login;
  *list = &Own;
  return CKR_OK;
}

// How many wrong PINs the tokens were given since the module was loaded.
__attribute__((visibility("default"))) int QuillmereTestWrongPins() { return WrongPins; }
}
