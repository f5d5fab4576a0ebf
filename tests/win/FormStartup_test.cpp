// What a person sees right after start-up: the Form, its two signs and its menu bar.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/RecentFiles.h"
#include "base/WindowRegistry.h"
#include "display/FormIds.h"
#include "display/SignWindows.h"
#include "document/SignDocument.h"
#include "document/core/SignKind.h"

namespace rolva {
namespace {

using test::ClassOf;
using test::SameTextIgnoringCase;
using test::TextOf;

// Fixed size comes from the style: no sizing border and no maximise box, but a minimise box and
// system menu. The 450 by 450 is read from gApp.formRecord, not measured from the window.
TEST(FormStartup, FormIsAFixedSizeNormal0WindowTitledRolvaVer4)
{
    HWND form = gApp.form;
    ASSERT_TRUE(IsWindow(form));
    EXPECT_EQ("NORMAL0", ClassOf(form));
    EXPECT_EQ("RolvaVer4", TextOf(form));
    EXPECT_EQ(450, gApp.formRecord.Width());
    EXPECT_EQ(450, gApp.formRecord.Height());

    const LONG style = GetWindowLongW(form, GWL_STYLE);
    EXPECT_EQ(0, style & WS_THICKFRAME) << "no sizing border";
    EXPECT_EQ(0, style & WS_MAXIMIZEBOX) << "no maximise box";
    EXPECT_NE(0, style & WS_MINIMIZEBOX);
    EXPECT_NE(0, style & WS_SYSMENU);
}

TEST(FormStartup, SignsStandInWhiteFramesAtTheirStartPlaces)
{
    const char* const classes[] = {"MakBase1", "MakBase2"};
    const POINT places[] = {{77, 26}, {231, 26}};
    // classes and places hold two entries each, so kSignCount must not be more than 2 or the loop
    // reads past them.
    for (int i = 0; i < kSignCount; ++i) {
        // Tags every failure below with the sign's index, so a report shows which sign broke.
        SCOPED_TRACE(i);
        HWND frame = SignFrameHandle(i);
        EXPECT_EQ(classes[i], ClassOf(frame));
        EXPECT_EQ(gApp.form, GetParent(frame));
        // The places and size fix the layout: the second sign starts 231 - 77 = 154 pixels right
        // of the first, which leaves a 31 pixel gap after the first sign's 123 pixel width.
        EXPECT_EQ(places[i].x, SignLeft(i));
        EXPECT_EQ(places[i].y, SignTop(i));
        EXPECT_EQ(123, SignWidth(i));
        EXPECT_EQ(57, SignHeight(i));
        EXPECT_TRUE(IsWindowVisible(frame));
        // Both the window's own visibility and SignVisible's value of 1 are checked, so the two
        // must agree at start-up.
        EXPECT_EQ(1, SignVisible(i));
        // Compared by handle with the stock white brush, so a brush of the same colour made by
        // CreateSolidBrush would not pass.
        EXPECT_EQ(GetStockObject(WHITE_BRUSH), reinterpret_cast<HGDIOBJ>(GetClassLongPtrW(frame, GCLP_HBRBACKGROUND)));

        HWND picture = GetDlgItem(frame, kSignPictureIds[i]);
        EXPECT_EQ(SignPictureHandle(i), picture);
        // The class name is compared ignoring case. SS_TYPEMASK keeps only the static control's
        // type bits, so other SS_ flags cannot upset the SS_BITMAP check.
        EXPECT_TRUE(SameTextIgnoringCase("Static", ClassOf(picture))) << ClassOf(picture);
        EXPECT_EQ(SS_BITMAP, GetWindowLongW(picture, GWL_STYLE) & SS_TYPEMASK);
    }
}

TEST(FormStartup, LedFileListsExistButAreNeverShown)
{
    for (int id : kLedFileListIds) {
        HWND list = GetDlgItem(gApp.form, id);
        // An id with no child window stops this test here, and the failure message shows the id.
        ASSERT_TRUE(list) << id;
        EXPECT_FALSE(IsWindowVisible(list));
        EXPECT_NE(0, GetWindowLongW(list, GWL_STYLE) & LBS_SORT);
    }
}

// For an item that opens a submenu, id is never compared, so 0 is written there.
struct MenuEntry {
    const char* label;  // nullptr for a separator
    UINT id;
};

void ExpectMenu(HMENU menu, std::initializer_list<MenuEntry> entries)
{
    ASSERT_TRUE(menu);
    // The count is checked first, so an extra or missing item fails before any position is
    // compared. An ASSERT here only leaves this helper, and the calling test goes on.
    ASSERT_EQ(static_cast<int>(entries.size()), GetMenuItemCount(menu));
    int position = 0;
    for (const MenuEntry& entry : entries) {
        SCOPED_TRACE(position);
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        // Only type, id and submenu are fetched here; the label is read separately by
        // test::MenuItemText.
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
        ASSERT_TRUE(GetMenuItemInfoW(menu, position, TRUE, &item));
        if (entry.label) {
            EXPECT_EQ(0u, item.fType & MFT_SEPARATOR);
            EXPECT_EQ(entry.label, test::MenuItemText(menu, position, MF_BYPOSITION));
            if (!item.hSubMenu) {
                EXPECT_EQ(entry.id, item.wID);
            }
        } else {
            EXPECT_NE(0u, item.fType & MFT_SEPARATOR);
        }
        ++position;
    }
}

TEST(FormStartup, MenuBarCarriesEveryCommand)
{
    // As at a first start: no recent files listed yet.
    DeleteFileW(WideText(RecentFilesPath()).c_str());
    // Reloading after the delete gives the File menu as it is with no recent files listed, so its
    // item count matches the seven entries below.
    LoadRecentFiles();
    HMENU bar = GetMenu(gApp.form);
    ExpectMenu(bar, {{"ファイル(&F)", 0}, {"設定(&S)", 0}, {"ヘルプ(&H)", 0}});
    ExpectMenu(GetSubMenu(bar, 0), {{"開く(&O)...\tCtrl+O", 1089},
                                    {"上書き保存(&W)\tCtrl+S", 1099},
                                    {"名前をつけて保存(&S)...", 1090},
                                    {"パックで保存(&P)...", 1130},
                                    {"GIFで保存(&G)...", 1098},
                                    {nullptr, 0},
                                    {"終了(&X)", 1091}});
    // Positions 1 and 3 hold submenus, and the next two checks reach them by those positions.
    ExpectMenu(GetSubMenu(bar, 1), {{"設定(&S)...", 1092}, {"幕の作成(&M)", 0}, {nullptr, 0}, {"サウンド(&U)", 0}});
    ExpectMenu(GetSubMenu(GetSubMenu(bar, 1), 1), {{"1つ目の方向幕(&1)...", 1110}, {"2つ目の方向幕(&2)...", 1111}});
    ExpectMenu(GetSubMenu(GetSubMenu(bar, 1), 3), {{"音を鳴らす(&O)", 1120},
                                                   {nullptr, 0},
                                                   {"音量 20%(&1)", 1121},
                                                   {"音量 40%(&2)", 1122},
                                                   {"音量 60%(&3)", 1123},
                                                   {"音量 80%(&4)", 1124},
                                                   {"音量 100%(&5)", 1125},
                                                   {nullptr, 0},
                                                   {"LED風の幕の切り替えでクリック音(&L)", 1126}});
    HMENU help = GetSubMenu(bar, 2);
    ExpectMenu(help, {{"トピック(&T)...\tF1", 1093},
                      {nullptr, 0},
                      {"バージョン情報(&V)...", 1094},
                      {nullptr, 0},
                      {"「Varnholt関連」サイトへジャンプ(&J)", 0}});
    ExpectMenu(GetSubMenu(help, 4),
               {{"VarnholtアプリHP(&A)", 1095}, {"TarrowbyHP(&N)", 1096}, {"Varnholt(架空)HP(&P)", 1097}});
}

// The maker's submenu, as it opens: the second sign's item is greyed exactly while that sign is
// hidden, and the first sign's never.
TEST(FormStartup, MakerSubmenuGreysAHiddenSign)
{
    HMENU makers = GetSubMenu(GetSubMenu(GetMenu(gApp.form), 1), 1);
    ASSERT_TRUE(makers);
    // The second sign's kind is saved and put back after the loop, so later tests see it
    // unchanged.
    const std::uint8_t kept = gDocument.signs[1].kind;
    const struct {
        SignKind second;
        bool secondGreyed;
    } cases[] = {{SignKind::Hidden, true}, {SignKind::Led, false}, {SignKind::Hidden, true}, {SignKind::Roll, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.second));
        gDocument.signs[1].kind = static_cast<std::uint8_t>(c.second);
        // Sent directly with the submenu as wParam and 1, its position in the Settings menu, as
        // lParam, just as when the submenu opens.
        SendMessageW(gApp.form, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(makers), 1);
        EXPECT_EQ(c.secondGreyed, (GetMenuState(makers, 1111, MF_BYCOMMAND) & MF_GRAYED) != 0);
        EXPECT_EQ(0u, GetMenuState(makers, 1110, MF_BYCOMMAND) & MF_GRAYED);
    }
    gDocument.signs[1].kind = kept;
}

TEST(FormStartup, ControlPanelIsCentredOnTheScreenAndOwnedByTheForm)
{
    HWND panel = gApp.controlPanel;
    ASSERT_TRUE(IsWindow(panel));
    EXPECT_EQ("NORMALDLG", ClassOf(panel));
    EXPECT_EQ(gApp.form, GetWindow(panel, GW_OWNER));
    RECT screen{};
    GetWindowRect(GetDesktopWindow(), &screen);
    // 270 by 211 is the panel's size at start-up. CentredOn judges it against the desktop window's
    // rectangle.
    const RECT place = test::StartupPanelPlace();
    EXPECT_EQ(270, place.right - place.left);
    EXPECT_EQ(211, place.bottom - place.top);
    EXPECT_TRUE(test::CentredOn(screen, place));
}

}  // namespace
}  // namespace rolva
