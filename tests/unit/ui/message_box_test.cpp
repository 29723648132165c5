// Message boxes as real windows under Wine: the registry of open texts, the layouts with and
// without icon, the owner held while any box of it is open, and the single leave box.
#include "model/LanguageTable.h"
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/resource/SkinFiles.h"
#include "skinkit/resource/SkinResources.h"
#include "ui/DownloaderBox.h"
#include "ui/msg/MessageBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tick counts are compared through a signed difference so the loop survives GetTickCount wrapping.
// For example, with end = 5 and the count at 4294967290, end minus now is 11 and the loop goes on.
void pump(int ms = 150) {
    const DWORD end = ::GetTickCount() + ms;
    MSG m;
    while (static_cast<LONG>(end - ::GetTickCount()) > 0) {
        while (::PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            // WM_QUIT is discarded so that a quit posted by a box cannot end the loop before its
            // time is up.
            if (m.message == WM_QUIT) continue;
            // Messages the skin manager consumes are not translated or dispatched a second time.
            if (SkinKit::ManagerWindow::translateMessage(&m)) continue;
            ::TranslateMessage(&m);
            ::DispatchMessageW(&m);
        }
        ::Sleep(5);
    }
}

// This callback receives the vector through lParam. The window object is read from GWLP_USERDATA,
// and dynamic_cast keeps only message boxes. Returning TRUE continues the enumeration.
BOOL CALLBACK collect(HWND hwnd, LPARAM lParam) {
    auto* out = reinterpret_cast<std::vector<msg::MessageBoxWindow*>*>(lParam);
    // Longer class names are cut to 63 characters and then simply fail to match.
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    if (std::wstring(name) == L"MessageBoxWindow") {
        auto* window = reinterpret_cast<SkinKit::CWindowWnd*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (auto* box = dynamic_cast<msg::MessageBoxWindow*>(window)) out->push_back(box);
    }
    return TRUE;
}

// EnumThreadWindows visits only this thread's top-level windows, which is where the boxes live.
std::vector<msg::MessageBoxWindow*> openBoxes() {
    std::vector<msg::MessageBoxWindow*> boxes;
    ::EnumThreadWindows(::GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

// Clicks the box's n-th own button the way the manager does on a release inside it.
void pressButton(msg::MessageBoxWindow* box, int index) {
    // Item 0 of the bottom bar is a spacer, and the last item is one too, so button n sits at item
    // 1 + n.
    auto* bar = dynamic_cast<SkinKit::CContainerUI*>(box->manager().findControl(L"bottombar"));
    ASSERT_NE(bar, nullptr);
    auto* button = dynamic_cast<msg::CSelectionUI*>(bar->itemAt(1 + index));
    ASSERT_NE(button, nullptr);
    button->activate();
}

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        SkinKit::setInstance(::GetModuleHandleW(nullptr));
        // The skin folder is given under Z:, which is the machine's root in the Wine prefix.
        SkinKit::setSkinFolder(L"Z:" KORVEL_SKIN_DIR_W);
        owner_ = ::CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 10, 10, 300, 200, nullptr, nullptr,
                                   nullptr, nullptr);
        ASSERT_NE(owner_, nullptr);
    }
    void TearDown() override {
        // Boxes left open are destroyed, and the pump lets their teardown messages run before the
        // owner itself goes.
        for (auto* box : openBoxes()) ::DestroyWindow(box->hwnd());
        pump(50);
        ::DestroyWindow(owner_);
    }
    HWND owner_ = nullptr;
};

}  // namespace

TEST_F(MessageBoxTest, SameTextIsShownOnceUntilItsBoxCloses) {
    int runs = 0;
    msg::showNoticeBox(owner_, msg::confirmButton([&] { ++runs; }), L"title", L"same text");
    // The second call carries the same text, so it must not open another box.
    msg::showNoticeBox(owner_, msg::confirmButton([&] { ++runs; }), L"title", L"same text");
    pump();
    auto boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The owner stays disabled for as long as one of its boxes is open.
    EXPECT_FALSE(::IsWindowEnabled(owner_));
    EXPECT_TRUE(msg::isContentOpen(L"same text"));
    // the icon layout: icon shown, text at its full width
    EXPECT_TRUE(boxes[0]->manager().findControl(L"msgiconimage")->isVisible());
    // 382 is the text width of the icon layout; the no-icon layout uses 340.
    EXPECT_EQ(boxes[0]->manager().findControl(L"descriptlabel")->fixedWidth(), 382);

    pressButton(boxes[0], 0);
    pump();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(openBoxes().empty());
    EXPECT_FALSE(msg::isContentOpen(L"same text"));
    EXPECT_TRUE(::IsWindowEnabled(owner_));

    // Once the first box has closed, its text is free again and a box with it opens.
    msg::showNoticeBox(owner_, msg::confirmButton({}), L"title", L"same text");
    pump();
    EXPECT_EQ(openBoxes().size(), 1u);
}

TEST_F(MessageBoxTest, NoIconUsesTheNarrowLayoutAndButtonsLineUpInOrder) {
    // An empty first argument selects the no-icon skin file, as the checks below confirm.
    msg::showMessageBox2(L"", L"title", L"no icon", owner_, {L"left", {}, false}, {L"right", {}, true});
    pump();
    auto boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->skinFile(), L"common/xml_messagebox_noicon.xml");
    EXPECT_FALSE(boxes[0]->manager().findControl(L"msgiconimage")->isVisible());
    EXPECT_EQ(boxes[0]->manager().findControl(L"descriptlabel")->fixedWidth(), 340);
    auto* bar = dynamic_cast<SkinKit::CContainerUI*>(boxes[0]->manager().findControl(L"bottombar"));
    // The four items are the two buttons between two spacers.
    ASSERT_EQ(bar->count(), 4);
    EXPECT_EQ(bar->itemAt(1)->text(), L"left");
    EXPECT_EQ(bar->itemAt(2)->text(), L"right");
    EXPECT_LT(bar->itemAt(1)->pos().left, bar->itemAt(2)->pos().left);
}

TEST_F(MessageBoxTest, ButtonsFitTheirTextsAtLeast100WideAndTheBodyStartsBelowItsSpacer) {
    const std::wstring longText = L"Download the installer in the browser instead";
    // Two boxes with different texts can be open at the same time.
    msg::showMessageBox2(L"", L"title", L"buttons", owner_, {L"No", {}, false}, {longText, {}, true});
    msg::showNoticeBox(owner_, msg::confirmButton({}), L"title", L"with icon");
    pump();
    auto boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (auto* box : boxes) {
        SkinKit::CManagerUI& pm = box->manager();
        const SkinKit::Rect panel = pm.findControl(L"rootLayout")->pos();
        const SkinKit::Rect text = pm.findControl(L"descriptlabel")->pos();
        if (box->content() == L"buttons") {
            // Title row 40, the 30-pixel spacer, then the text's top padding of 16.
            EXPECT_EQ(text.top - panel.top, 40 + 30 + 16);
            EXPECT_EQ(text.height(), 80);
            auto* bar = dynamic_cast<SkinKit::CContainerUI*>(pm.findControl(L"bottombar"));
            ASSERT_EQ(bar->count(), 4);
            const SkinKit::Rect shortButton = bar->itemAt(1)->pos(), longButton = bar->itemAt(2)->pos();
            // "No" is narrower than 100 pixels, so its button keeps the minimum width.
            EXPECT_EQ(shortButton.width(), 100);
            EXPECT_GT(longButton.width(), 100);
            EXPECT_LE(longButton.width(), bar->pos().width());
            // The two spacers share what is left: the row of buttons stands in the middle.
            EXPECT_NEAR(bar->itemAt(0)->pos().width(), bar->itemAt(3)->pos().width(), 1);
        } else {
            // The spacer, the 48-pixel icon and the text's top padding of 20.
            EXPECT_EQ(text.top - panel.top, 40 + 30 + 48 + 20);
        }
    }
}

TEST_F(MessageBoxTest, AButtonOpeningAnotherBoxKeepsTheOwnerDisabledUntilBothClose) {
    // This button's action opens a second box from inside the first box's click.
    msg::showNoticeBox(owner_, msg::confirmButton([&] {
                           msg::showNoticeBox(owner_, msg::confirmButton({}), L"second", L"second text");
                       }),
                       L"first", L"first text");
    pump();
    ASSERT_EQ(openBoxes().size(), 1u);
    pressButton(openBoxes()[0], 0);
    pump();  // the first box's WM_CLOSE arrives after the second box opened
    auto boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->content(), L"second text");
    // The first box has closed, yet the owner stays disabled because the second box still holds
    // it.
    EXPECT_FALSE(::IsWindowEnabled(owner_));
    // Escape closes through the framework default
    ::PostMessageW(boxes[0]->hwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    pump();
    EXPECT_TRUE(openBoxes().empty());
    EXPECT_TRUE(::IsWindowEnabled(owner_));
}

TEST_F(MessageBoxTest, ASecondLeaveBoxReplacesTheFirst) {
    // The number passed here becomes the box's m_percent, as the check against 50 shows further
    // down.
    showExitBox(owner_, 40);
    pump();
    DownloaderBox* first = openExitBox();
    ASSERT_NE(first, nullptr);
    HWND firstWindow = first->hwnd();
    EXPECT_FALSE(::IsWindowEnabled(owner_));
    showExitBox(owner_, 50);
    pump();
    DownloaderBox* second = openExitBox();
    ASSERT_NE(second, nullptr);
    // Opening a second leave box destroys the first one's window.
    EXPECT_FALSE(::IsWindow(firstWindow));
    EXPECT_EQ(second->m_percent, 50);
    EXPECT_FALSE(::IsWindowEnabled(owner_));  // the first's end does not free the owner
    // A click notification on btnRight is sent straight to the box, the way the manager would send
    // it.
    SkinKit::NotifyMsg no;
    no.type = L"click";
    no.sender = second->manager().findControl(L"btnRight");
    ASSERT_NE(no.sender, nullptr);
    second->notify(no);
    pump();
    EXPECT_EQ(openExitBox(), nullptr);
    EXPECT_TRUE(::IsWindowEnabled(owner_));
}

namespace {

// Returning FALSE from WM_NCCREATE makes CreateWindowEx fail, before the box's own object receives
// any message.
LRESULT CALLBACK refuseCreation(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) return FALSE;
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

// While it lives, windows of className cannot be created: the class is taken by a procedure
// that refuses them before the box's object ever sees a message.
class RefusedClass {
public:
    explicit RefusedClass(const wchar_t* className) : name_(className) {
        ::UnregisterClassW(name_, ::GetModuleHandleW(nullptr));  // registered by earlier tests
        WNDCLASSEXW wc = {sizeof wc};
        wc.lpfnWndProc = &refuseCreation;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = name_;
        // Registration can fail, for example while a window of that class still exists; the tests
        // assert the result.
        registered_ = ::RegisterClassExW(&wc) != 0;
    }
    // Unregistering lets the box code register its own class again later, as the final part of the
    // test relies on.
    ~RefusedClass() { ::UnregisterClassW(name_, ::GetModuleHandleW(nullptr)); }
    bool registered() const { return registered_; }

private:
    const wchar_t* name_;
    bool registered_ = false;
};

}  // namespace

TEST_F(MessageBoxTest, ABoxThatCannotBeCreatedLeavesItsOwnerEnabledAndItsTextFree) {
    {
        RefusedClass refused(L"MessageBoxWindow");
        ASSERT_TRUE(refused.registered());
        msg::showNoticeBox(owner_, msg::confirmButton({}), L"title", L"never shown");
        // The failed creation must undo the disabling and must not leave the text recorded as
        // open, since the same text is shown successfully at the end.
        EXPECT_TRUE(::IsWindowEnabled(owner_));
        EXPECT_FALSE(msg::isContentOpen(L"never shown"));
    }
    {
        // A general box holds the owner; the failing leave box must not free it.
        msg::showNoticeBox(owner_, msg::confirmButton({}), L"title", L"holds the owner");
        pump();
        ASSERT_EQ(openBoxes().size(), 1u);
        // Refusing the class "box" makes the leave box fail to open, as openExitBox returning null
        // confirms.
        RefusedClass refused(L"box");
        ASSERT_TRUE(refused.registered());
        showExitBox(owner_, 10);
        EXPECT_EQ(openExitBox(), nullptr);
        EXPECT_FALSE(::IsWindowEnabled(owner_));
        pressButton(openBoxes()[0], 0);
        pump();
        EXPECT_TRUE(::IsWindowEnabled(owner_));
        showExitBox(owner_, 10);
        EXPECT_EQ(openExitBox(), nullptr);
        // With no notice box open any more, a failed leave box leaves the owner enabled.
        EXPECT_TRUE(::IsWindowEnabled(owner_));
    }
    // With the classes back, both boxes show again.
    msg::showNoticeBox(owner_, msg::confirmButton({}), L"title", L"never shown");
    showExitBox(owner_, 10);
    pump();
    EXPECT_EQ(openBoxes().size(), 1u);
    EXPECT_NE(openExitBox(), nullptr);
}

TEST(ConfirmButton, ShowsTheTablesOwnOkUnlessTheTableNamesConfirm) {
    // What the skin reader hands over stands for the packed table of one language.
    auto tableWith = [](const char* rows) {
        // The loader ignores the path it is given and returns true, so the load succeeds even
        // though the named file does not exist.
        return [rows](const std::wstring&, std::string& bytes) {
            bytes = std::string("Code\tlanguage_code\tcn\r\nLanguage\tlanguage_name\tChinese\r\n") + rows;
            return true;
        };
    };
    clearLanguageTable();
    ASSERT_TRUE(loadLanguageTable(L"korvel_missing_table.tsv", L"cn", tableWith("Label\tsure\t\xe7\xa1\xae\xe5\xae\x9a\r\n")));
    EXPECT_EQ(msg::confirmButton({}).text, L"\u786E\u5B9A");
    EXPECT_TRUE(msg::confirmButton({}).primary);

    clearLanguageTable();
    ASSERT_TRUE(loadLanguageTable(L"korvel_missing_table.tsv", L"cn",
                                  tableWith("Label\tsure\tOK\r\nLabel\tconfirm\tConfirm\r\n")));
    // When the table has a confirm row, it wins over the sure row.
    EXPECT_EQ(msg::confirmButton({}).text, L"Confirm");
    // The table is cleared so that later tests do not see it.
    clearLanguageTable();
}
