/*
 * Defines the one shared Application record, and the class names and form title, narrow and wide,
 * that the header declares.
 */
#include "base/WindowRegistry.h"

namespace rolva {

Application gApp;

const char kFormClass[] = "NORMAL0";
const char kDialogClass[] = "NORMALDLG";
const char kFormTitle[] = "RolvaVer4";

const wchar_t kWideFormClass[] = L"NORMAL0";
const wchar_t kWideDialogClass[] = L"NORMALDLG";

}  // namespace rolva
