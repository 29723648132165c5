/*
 * Connects a CManagerUI to a native window. attach enters the window in a process-wide list and
 * gives the manager a host and an asynchronous-notification poster; messageHandler turns window
 * messages into manager calls; translateMessage lets the message loop offer keys to the right
 * manager before dispatch. Around that it runs the native pieces the drawn controls need: a child
 * EDIT box over the edit control being edited, one tracking tool tip, the combo drop-down box,
 * clipboard text, timers, and painting into an offscreen target that is copied to the window or
 * pushed to a layered window on a timer. detach undoes attach and ends those pieces.
 */
#include "skinkit/window/ManagerWindow.h"

#include "skinkit/controls/CControlUI.h"
#include "skinkit/controls/CEditUI.h"
#include "skinkit/core/FontInfo.h"
#include "skinkit/render/LayeredWindow.h"
#include "skinkit/render/OffscreenRender.h"
#include "skinkit/window/ComboDropBox.h"
#include "utility/handle/UniqueHandle.h"
#include "utility/log/Log.h"
#include "utility/system/StartupMarks.h"
#include "utility/system/SystemInfo.h"

#include <windowsx.h>
#include <imm.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace SkinKit {

namespace {

// Every attached ManagerWindow in attach order; forWindow and translateMessage search it.
std::vector<ManagerWindow*>& managers() {
    static std::vector<ManagerWindow*> list;
    return list;
}

// 0xAARRGGBB to the GDI colour.
COLORREF colorRefOf(uint32_t argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

// Modifier flags for the manager, taken from the key state as of the current message; a negative
// GetKeyState value means the key is down.
unsigned keyState() {
    unsigned state = 0;
    if (::GetKeyState(VK_SHIFT) < 0) state |= kKeyShift;
    if (::GetKeyState(VK_CONTROL) < 0) state |= kKeyControl;
    if (::GetKeyState(VK_MENU) < 0) state |= kKeyAlt;
    return state;
}

}  // namespace

ManagerWindow::~ManagerWindow() { detach(); }

void ManagerWindow::attach(HWND hwnd) {
    // The poster below captures this, so the object must detach before it dies, which the
    // destructor does.
    m_hwnd = hwnd;
    m_accessibility.attach(hwnd);
    m_manager.setHost(this);
    m_manager.notifications().setPoster([this] {
        // The poster reports whether the wake-up message went out: false with no window or when
        // PostMessageW fails.
        return m_hwnd && ::PostMessageW(m_hwnd, kAsyncNotifyMessage, 0, 0) != FALSE;
    });
    managers().push_back(this);
}

void ManagerWindow::detach() {
    // The drop-down box goes first, while this window and its manager still stand; its final
    // message, sent during DestroyWindow, clears m_dropBox through dropBoxGone and deletes the
    // box.
    if (m_dropBox) m_dropBox->destroyNow();
    m_tooltip.reset();
    m_tooltipShown = false;
    // An edit box still open here is either alive (this object goes before its window) or was
    // destroyed by the system with its parent window.
    if (m_editWindow && ::IsWindow(m_editWindow.get()))
        ::RemoveWindowSubclass(m_editWindow.get(), &ManagerWindow::editProc, 1);
    else
        (void)m_editWindow.release();
    // After the branch above the handle is either unsubclassed or already let go of, so reset here
    // ends only a box that is still alive.
    m_editWindow.reset();
    m_accessibility.detach();
    auto& list = managers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Only an attached object gave the manager its host and poster, so only it takes them back.
    if (m_hwnd) {
        m_manager.setHost(nullptr);
        m_manager.notifications().setPoster(nullptr);
    }
    m_hwnd = nullptr;
}

// A linear search by top-level handle; null for a window with no attached manager.
ManagerWindow* ManagerWindow::forWindow(HWND hwnd) {
    for (ManagerWindow* window : managers()) {
        if (window->m_hwnd == hwnd) return window;
    }
    return nullptr;
}

void ManagerWindow::applyLayered() {
    LOG_TAG("ManagerWindow::applyLayered");
    if (!m_hwnd) return;
    const WindowSettings& settings = m_manager.settings();
    // Not taking activation: neither by a click nor when shown.
    if (settings.noActivate) ::SetWindowLongW(m_hwnd, GWL_EXSTYLE, ::GetWindowLongW(m_hwnd, GWL_EXSTYLE) | WS_EX_NOACTIVATE);
    if (!settings.layered && !settings.opacitySet) return;
    // No layering for a reported major version of 5 or less, nor for a child window; such a window
    // then paints normally.
    if (utility::reportedWindowsVersion().major <= 5 || (::GetWindowLongW(m_hwnd, GWL_STYLE) & WS_CHILD)) return;
    if (!settings.layered) {
        // "opacity" alone: the whole window through the layered-window attributes.
        ::SetWindowLongW(m_hwnd, GWL_EXSTYLE, ::GetWindowLongW(m_hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
        // The opacity is cut to a byte as the constant alpha: 204 shows the window at 80 %.
        if (!::SetLayeredWindowAttributes(m_hwnd, 0, static_cast<BYTE>(settings.opacity), LWA_ALPHA))
            writeLog(kLogTag, __LINE__, L"opacity not set! error = %lu", ::GetLastError());
        return;
    }
    ::SetWindowLongW(m_hwnd, GWL_EXSTYLE, ::GetWindowLongW(m_hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
    // Per-pixel layering has no WM_PAINT route: invalidate only marks the window dirty, and the 10
    // ms timer repaints it through paintLayered.
    m_layered = true;
    m_layeredDirty = true;
    ::SetTimer(m_hwnd, kLayeredTimerId, 10, nullptr);
}

void ManagerWindow::invalidate(const Rect& rect) {
    if (!m_hwnd) return;
    if (m_layered) {
        // A layered window cannot be partly invalidated; the whole image is rendered again on the
        // next tick.
        m_layeredDirty = true;
        return;
    }
    RECT rc = {rect.left, rect.top, rect.right, rect.bottom};
    ::InvalidateRect(m_hwnd, &rc, FALSE);
}

void ManagerWindow::captureMouse(bool capture) {
    if (!m_hwnd) return;
    if (capture) ::SetCapture(m_hwnd);
    else if (::GetCapture() == m_hwnd) ::ReleaseCapture();
}

void ManagerWindow::takeKeyboardFocus() {
    // SetFocus only when needed, so a window that already has the focus gets no extra WM_SETFOCUS.
    if (m_hwnd && ::GetFocus() != m_hwnd) ::SetFocus(m_hwnd);
}

bool ManagerWindow::setClipboardText(const std::wstring& text) {
    LOG_TAG("ManagerWindow::setClipboardText");
    if (!m_hwnd) return false;
    // Room for the text and its terminating zero, which CF_UNICODETEXT requires.
    utility::UniqueGlobal memory(::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t)));
    if (!memory) return false;
    void* bytes = ::GlobalLock(memory.get());
    if (!bytes) return false;
    // The copy takes the zero from c_str along with the text.
    std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<wchar_t*>(bytes));
    ::GlobalUnlock(memory.get());
    // The clipboard opens only once the memory is ready, and ScopedClipboard closes it on every
    // return below.
    const utility::ScopedClipboard clipboard(m_hwnd);
    if (!clipboard.opened()) {
        writeLog(kLogTag, __LINE__, L"clipboard not opened! error = %lu", ::GetLastError());
        return false;
    }
    ::EmptyClipboard();
    const bool taken = ::SetClipboardData(CF_UNICODETEXT, memory.get()) != nullptr;
    // On failure memory still owns the block and frees it on return.
    if (taken) memory.release();  // the clipboard owns it now
    else writeLog(kLogTag, __LINE__, L"clipboard refused the text! error = %lu", ::GetLastError());
    return taken;
}

bool ManagerWindow::startTimer(unsigned nativeId, unsigned elapseMs) {
    // nativeId is used as the timer id unchanged, so it must differ from kLayeredTimerId, which
    // onTimer keeps for itself.
    return m_hwnd && ::SetTimer(m_hwnd, nativeId, elapseMs, nullptr) != 0;
}

void ManagerWindow::stopTimer(unsigned nativeId) {
    if (m_hwnd) ::KillTimer(m_hwnd, nativeId);
}

void ManagerWindow::startNativeEdit(CEditUI* edit) {
    LOG_TAG("ManagerWindow::startNativeEdit");
    // Starting the control already being edited does nothing; an edit of another control is ended
    // first, its text written back.
    if (!m_hwnd || m_editing == edit) return;
    endNativeEdit(m_editing);
    DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    if (edit->isReadOnly()) style |= ES_READONLY;
    if (edit->isNumberOnly()) style |= ES_NUMBER;
    if (edit->isPassword()) style |= ES_PASSWORD;
    // The box covers the text area (the control less its "textpadding"), one line of the
    // control's font high and centred in it, so typing starts where the drawn text stood.
    const FontInfo* font = m_manager.fontOrDefault(edit->font());
    const Rect area = edit->textArea();
    // Without a font height, 16 pixels is assumed. E.g. a text area 30 high and a 16-pixel font
    // give a box 18 high, 6 below the area's top.
    const int lineHeight = font && font->textHeight > 0 ? font->textHeight : 16;
    const int height = std::max(0, std::min(area.height(), lineHeight + 2));
    const int top = area.top + (area.height() - height) / 2;
    // A child of this window at the text area's client coordinates, starting with the control's
    // text.
    m_editWindow.reset(::CreateWindowExW(0, L"EDIT", edit->text().c_str(), style, area.left, top,
                                         std::max(0, area.width()), height, m_hwnd, nullptr,
                                         ::GetModuleHandleW(nullptr), nullptr));
    if (!m_editWindow) {
        writeLog(kLogTag, __LINE__, L"edit box not created! error = %lu", ::GetLastError());
        return;
    }
    m_editing = edit;
    // A background colour of zero means no brush, and onEditColor then leaves the box's colours to
    // the system.
    if (edit->nativeBkColor() != 0) m_editBrush.reset(::CreateSolidBrush(colorRefOf(edit->nativeBkColor())));
    // Then come zero margins, the length limit (0, the largest, for maxChars of 0 or less), the
    // subclass with id 1 and this object as its data, the focus, and a full selection so the first
    // key typed replaces the text.
    if (font && font->handle) ::SendMessageW(m_editWindow.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font->handle.get()), TRUE);
    ::SendMessageW(m_editWindow.get(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    ::SendMessageW(m_editWindow.get(), EM_LIMITTEXT, edit->maxChars() > 0 ? edit->maxChars() : 0, 0);
    ::SetWindowSubclass(m_editWindow.get(), &ManagerWindow::editProc, 1, reinterpret_cast<DWORD_PTR>(this));
    ::SetFocus(m_editWindow.get());
    ::SendMessageW(m_editWindow.get(), EM_SETSEL, 0, -1);
}

void ManagerWindow::colorEditCaret() {
    // A caret colour of zero keeps the system's caret.
    if (!m_editing || !m_editWindow || m_editing->caretColor() == 0) return;
    RECT client;
    ::GetClientRect(m_editWindow.get(), &client);
    const int height = std::max<int>(1, client.bottom - client.top);
    // The system inverts the pixels under the caret through its bitmap: the caret colour
    // exclusive-or the background's shows the caret colour on that background.
    const uint32_t under = m_editing->nativeBkColor() != 0 ? m_editing->nativeBkColor() : 0xFFFFFFFF;
    // E.g. a red caret on a white box: FF0000 xor FFFFFF is 00FFFF, which xor the white pixels
    // shows red.
    const COLORREF shown = colorRefOf(m_editing->caretColor()) ^ colorRefOf(under);
    utility::UniqueGdiObject bitmap;
    utility::UniqueDc dc;
    {
        const utility::ScopedWindowDc screen;
        // The caret bitmap is two pixels wide and as tall as the box's client area, at least 1.
        bitmap.reset(::CreateCompatibleBitmap(screen.get(), 2, height));
        dc.reset(::CreateCompatibleDC(screen.get()));
    }
    if (!bitmap || !dc) return;
    {
        const utility::ScopedSelectObject selected(dc.get(), bitmap.get());
        const utility::UniqueGdiObject brush(::CreateSolidBrush(shown));
        RECT all = {0, 0, 2, height};
        ::FillRect(dc.get(), &all, static_cast<HBRUSH>(brush.get()));
    }
    if (!::CreateCaret(m_editWindow.get(), static_cast<HBITMAP>(bitmap.get()), 0, 0)) return;
    ::ShowCaret(m_editWindow.get());
    m_caretBitmap = std::move(bitmap);  // in use until the caret goes
}

void ManagerWindow::endNativeEdit(CEditUI* edit) {
    // Only the control being edited can end its edit; a call for any other control, or for null,
    // does nothing.
    if (!edit || edit != m_editing || !m_editWindow) return;
    const int length = ::GetWindowTextLengthW(m_editWindow.get());
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    // The returned count trims the buffer to the characters actually copied, without the zero.
    text.resize(static_cast<size_t>(::GetWindowTextW(m_editWindow.get(), text.data(), length + 1)));
    // Both are cleared before setText runs, so any call back into this object from setText finds
    // no edit open.
    utility::UniqueWindow window = std::move(m_editWindow);
    m_editing = nullptr;
    edit->setText(text);
    ::RemoveWindowSubclass(window.get(), &ManagerWindow::editProc, 1);
    // The subclass is removed before the box is destroyed, so editProc sees none of its
    // destruction messages.
    window.reset();
    m_editBrush.reset();
    m_caretBitmap.reset();
}

bool ManagerWindow::openDropDown(CComboUI* combo) {
    // A box still closing holds the place: the press that took its activation away must not
    // open it again at once.
    if (!m_hwnd || !combo || m_dropBox) return false;
    m_dropBox = ComboDropBox::open(*this, *combo);
    return m_dropBox != nullptr;
}

void ManagerWindow::closeDropDown(CComboUI* combo) {
    // Only the box of this combo is closed; a call for another combo does nothing.
    if (m_dropBox && m_dropBox->combo() == combo) m_dropBox->beginClose();
}

void ManagerWindow::dropBoxGone(ComboDropBox* box) {
    // Called from the box's final message; a box that is not the current one leaves m_dropBox
    // alone.
    if (m_dropBox == box) m_dropBox = nullptr;
}

LRESULT CALLBACK ManagerWindow::editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR data) {
    auto* self = reinterpret_cast<ManagerWindow*>(data);
    // Enter never reaches the edit box; the control gets a "return" notification instead.
    if (message == WM_CHAR && wParam == VK_RETURN && self->m_editing) {
        self->m_manager.sendNotify(self->m_editing, L"return");
        return 0;
    }
    if (message == WM_SETFOCUS) {
        // The edit box makes its caret when it takes the focus; ours replaces it.
        const LRESULT result = ::DefSubclassProc(hwnd, message, wParam, lParam);
        self->colorEditCaret();
        return result;
    }
    // Focus moving to this object's own window leaves the control focused.
    if (message == WM_KILLFOCUS && self->m_editing && reinterpret_cast<HWND>(wParam) != self->m_hwnd) {
        // Focus left for another window: the control loses it too.
        self->m_manager.setFocus(nullptr);
    }
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

void ManagerWindow::trackMouse(DWORD flags) {
    TRACKMOUSEEVENT track = {sizeof track, flags, m_hwnd, HOVER_DEFAULT};
    // Tracking is recorded only when the request succeeds; onMouseLeave clears it.
    if (::TrackMouseEvent(&track)) m_trackingMouse = true;
}

void ManagerWindow::showTooltip() {
    LOG_TAG("ManagerWindow::showTooltip");
    const std::wstring text = m_manager.tooltipText();
    // A control without tip text shows nothing and leaves m_tooltipShown false, so mouse moves
    // keep asking for hover.
    if (text.empty()) return;
    TOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // understood by every version of the tool tip class
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT;
    tool.hwnd = m_hwnd;
    // With TTF_IDISHWND the tool is the whole window, identified by its own handle.
    tool.uId = reinterpret_cast<UINT_PTR>(m_hwnd);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    // The tool tip window and its tool are made once, for the first tip, and kept; later tips only
    // change the text and position.
    if (!m_tooltip) {
        INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&classes);
        m_tooltip.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hwnd, nullptr,
                                          ::GetModuleHandleW(nullptr), nullptr));
        if (!m_tooltip) {
            writeLog(kLogTag, __LINE__, L"tool tip window not created! error = %lu", ::GetLastError());
            return;
        }
        ::SendMessageW(m_tooltip.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        // Long texts wrap at this width instead of making one line across the screen.
        ::SendMessageW(m_tooltip.get(), TTM_SETMAXTIPWIDTH, 0, 360);
    }
    ::SendMessageW(m_tooltip.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // Below the pointer, clear of the cursor's image.
    POINT at;
    ::GetCursorPos(&at);
    ::SendMessageW(m_tooltip.get(), TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y + ::GetSystemMetrics(SM_CYCURSOR) / 2 + 4));
    ::SendMessageW(m_tooltip.get(), TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    m_tooltipShown = true;
}

void ManagerWindow::hideTooltip() {
    if (!m_tooltipShown || !m_tooltip) return;
    m_tooltipShown = false;
    TOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = m_hwnd;
    tool.uId = reinterpret_cast<UINT_PTR>(m_hwnd);
    ::SendMessageW(m_tooltip.get(), TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

void ManagerWindow::paint() {
    {
        // The first-paint mark is taken below, after this painting scope has closed.
        const utility::ScopedPaint painting(m_hwnd);
        const RECT& area = painting.area();
        RECT client;
        ::GetClientRect(m_hwnd, &client);
        const int width = client.right - client.left, height = client.bottom - client.top;
        // The whole client area is rendered into m_target, but only the invalid part is copied to
        // the window.
        if (width > 0 && height > 0 && renderManager(m_manager, m_target, width, height)) {
            ::BitBlt(painting.dc(), area.left, area.top, area.right - area.left, area.bottom - area.top, m_target.dc(),
                     area.left, area.top, SRCCOPY);
        }
    }
    markStartupPaint();
}

void ManagerWindow::sendWindowInit() {
    // Sent once, on the first paint that finds a root; a window painted before its root is set
    // sends it on a later paint.
    if (m_windowInitSent || !m_manager.root()) return;
    m_windowInitSent = true;
    m_manager.sendNotify(m_manager.root(), L"windowinit");
}

void ManagerWindow::paintLayered() {
    // Cleared first, so an invalidation during rendering marks the window for the next tick.
    m_layeredDirty = false;
    RECT rc;
    ::GetWindowRect(m_hwnd, &rc);
    // The window's size, not the client's: a layered window's image covers the whole window.
    const int width = rc.right - rc.left, height = rc.bottom - rc.top;
    if (width <= 0 || height <= 0 || !renderManager(m_manager, m_target, width, height)) return;
    updateLayeredWindow(m_hwnd, m_target, static_cast<BYTE>(m_manager.settings().layeredOpacity));
    markStartupPaint();
}

void ManagerWindow::markStartupPaint() {
    // The start-up benchmark times the main window, the first window without an owner; boxes
    // shown over it have it as their owner and may paint first.
    if (!::GetWindow(m_hwnd, GW_OWNER)) utility::markFirstPaint();
}

bool ManagerWindow::messageHandler(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (!m_hwnd) return false;
    // One route per message. Every handler has the signature
    //   LRESULT handler(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
    // and gets handled as TRUE; it sets FALSE to let the window's default processing follow.
    BOOL handled = TRUE;
    switch (message) {
        case WM_ERASEBKGND: result = onEraseBackground(message, wParam, lParam, handled); break;
        case WM_PAINT: result = onPaint(message, wParam, lParam, handled); break;
        case WM_SIZE: result = onSize(message, wParam, lParam, handled); break;
        case WM_TIMER: result = onTimer(message, wParam, lParam, handled); break;
        case WM_GETOBJECT: result = onGetObject(message, wParam, lParam, handled); break;
        case kAsyncNotifyMessage: result = onAsyncNotify(message, wParam, lParam, handled); break;
        case WM_MOUSEMOVE: result = onMouseMove(message, wParam, lParam, handled); break;
        case WM_MOUSEHOVER: result = onMouseHover(message, wParam, lParam, handled); break;
        case WM_MOUSELEAVE: result = onMouseLeave(message, wParam, lParam, handled); break;
        case WM_ACTIVATE: result = onActivate(message, wParam, lParam, handled); break;
        case WM_ACTIVATEAPP: result = onActivateApp(message, wParam, lParam, handled); break;
        case WM_LBUTTONDOWN: result = onLButtonDown(message, wParam, lParam, handled); break;
        // A double click goes through the same handler, which tells it apart by message.
        case WM_LBUTTONDBLCLK: result = onLButtonDown(message, wParam, lParam, handled); break;
        case WM_LBUTTONUP: result = onLButtonUp(message, wParam, lParam, handled); break;
        case WM_RBUTTONDOWN: result = onRButtonDown(message, wParam, lParam, handled); break;
        case WM_CONTEXTMENU: result = onContextMenu(message, wParam, lParam, handled); break;
        case WM_CAPTURECHANGED: result = onCaptureChanged(message, wParam, lParam, handled); break;
        case WM_SETCURSOR: result = onSetCursor(message, wParam, lParam, handled); break;
        case WM_MOUSEWHEEL: result = onMouseWheel(message, wParam, lParam, handled); break;
        case WM_KEYDOWN: result = onKeyDown(message, wParam, lParam, handled); break;
        case WM_CHAR: result = onChar(message, wParam, lParam, handled); break;
        case WM_CTLCOLOREDIT: result = onEditColor(message, wParam, lParam, handled); break;
        // A read-only edit box asks for its colours with this one.
        case WM_CTLCOLORSTATIC: result = onEditColor(message, wParam, lParam, handled); break;
        case WM_MOUSEACTIVATE: result = onMouseActivate(message, wParam, lParam, handled); break;
        case WM_COMMAND: result = onCommand(message, wParam, lParam, handled); break;
        case WM_GETMINMAXINFO: result = onGetMinMaxInfo(message, wParam, lParam, handled); break;
        // Messages not listed here fall to the caller's own processing.
        default: return false;
    }
    // A handler that set handled to FALSE makes this return false, so the caller gives the message
    // default processing too.
    return handled != FALSE;
}

// Nonzero tells the system the background is done; every pixel comes from the offscreen image at
// WM_PAINT.
LRESULT ManagerWindow::onEraseBackground(UINT, WPARAM, LPARAM, BOOL&) { return 1; }

LRESULT ManagerWindow::onPaint(UINT, WPARAM, LPARAM, BOOL&) {
    // A layered window is validated so WM_PAINT stops coming, then drawn through paintLayered, as
    // its image does not go through a paint DC.
    if (m_layered) {
        ::ValidateRect(m_hwnd, nullptr);
        paintLayered();
    } else {
        paint();
    }
    sendWindowInit();
    return 0;
}

LRESULT ManagerWindow::onSize(UINT, WPARAM, LPARAM, BOOL& handled) {
    // For a layered window this marks the image dirty; a normal window is invalidated in full on
    // the next line.
    invalidate(kWholeWindow);
    if (!m_layered) ::InvalidateRect(m_hwnd, nullptr, FALSE);
    // FALSE, so the window's default processing still sees the size change.
    handled = FALSE;
    return 0;
}

LRESULT ManagerWindow::onTimer(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
    // The layered repaint timer belongs to this object; every other id is the manager's.
    if (wParam == kLayeredTimerId) {
        // A hidden window is not painted; the dirty mark stays, so the first tick after it is
        // shown paints it.
        if (m_layered && m_layeredDirty && ::IsWindowVisible(m_hwnd)) {
            paintLayered();
            sendWindowInit();  // a layered window may never see WM_PAINT
        }
        return 0;
    }
    // An id the manager does not claim goes to default processing.
    handled = m_manager.timerFired(static_cast<unsigned>(wParam));
    return 0;
}

LRESULT ManagerWindow::onGetObject(UINT, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    LRESULT result = 0;
    // The accessibility object answers when it has an object to give; otherwise default processing
    // follows.
    handled = m_accessibility.getObject(wParam, lParam, result);
    return result;
}

LRESULT ManagerWindow::onAsyncNotify(UINT, WPARAM, LPARAM, BOOL&) {
    // Runs the notifications queued through the poster set in attach.
    m_manager.notifications().deliverQueued();
    return 0;
}

LRESULT ManagerWindow::onMouseMove(UINT, WPARAM, LPARAM lParam, BOOL&) {
    CControlUI* hotBefore = m_manager.hotControl();
    m_manager.mouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), keyState());
    // A new control under the pointer: its own tip after the hover time, if it has one.
    if (m_manager.hotControl() != hotBefore) hideTooltip();
    // Hover is asked for again only while no tip is shown; with a tip up only leave tracking is
    // renewed, so the tip stays until the pointer leaves.
    if (!m_tooltipShown) trackMouse(TME_LEAVE | TME_HOVER);
    else if (!m_trackingMouse) trackMouse(TME_LEAVE);
    return 0;
}

LRESULT ManagerWindow::onMouseHover(UINT, WPARAM, LPARAM, BOOL&) {
    // No tip appears while a button is held on a control.
    if (!m_manager.pressedControl()) showTooltip();
    return 0;
}

LRESULT ManagerWindow::onMouseLeave(UINT, WPARAM, LPARAM, BOOL&) {
    m_trackingMouse = false;
    hideTooltip();
    m_manager.mouseLeave();
    return 0;
}

LRESULT ManagerWindow::onActivate(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
    // The tip goes whenever this window, or below the whole application, loses activation.
    if (LOWORD(wParam) == WA_INACTIVE) hideTooltip();
    handled = FALSE;
    return 0;
}

LRESULT ManagerWindow::onActivateApp(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
    if (!wParam) hideTooltip();
    handled = FALSE;
    return 0;
}

LRESULT ManagerWindow::onLButtonDown(UINT message, WPARAM, LPARAM lParam, BOOL&) {
    hideTooltip();
    m_manager.buttonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), keyState(), message == WM_LBUTTONDBLCLK);
    return 0;
}

LRESULT ManagerWindow::onLButtonUp(UINT, WPARAM, LPARAM lParam, BOOL&) {
    m_manager.buttonUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), keyState());
    return 0;
}

LRESULT ManagerWindow::onRButtonDown(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
    hideTooltip();
    m_manager.rightButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), keyState());
    handled = FALSE;
    return 0;
}

LRESULT ManagerWindow::onContextMenu(UINT, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // A menu asked for from the keyboard comes with both coordinates -1 and is passed on
    // untranslated.
    const bool fromKeyboard = pt.x == -1 && pt.y == -1;
    if (!fromKeyboard) ::ScreenToClient(m_hwnd, &pt);
    m_manager.contextMenu(pt.x, pt.y, wParam, lParam, fromKeyboard);
    handled = FALSE;
    return 0;
}

// lParam names the window taking the capture; capture passing to this window itself keeps the
// press going.
LRESULT ManagerWindow::onCaptureChanged(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
    // Capture taken away mid-press: the press ends without a click.
    if (reinterpret_cast<HWND>(lParam) != m_hwnd && m_manager.pressedControl()) {
        // A point far outside every control, so no control finds the release inside itself.
        m_manager.buttonUp(-0x7FFF, -0x7FFF, 0);
    }
    handled = FALSE;
    return 0;
}

LRESULT ManagerWindow::onSetCursor(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
    handled = FALSE;
    // Outside the client area the system chooses the sizing and other cursors.
    if (LOWORD(lParam) != HTCLIENT) return 0;
    // This message comes before the move that makes a control hot: ask the control
    // under the pointer now.
    POINT at;
    ::GetCursorPos(&at);
    ::ScreenToClient(m_hwnd, &at);
    CControlUI* under = m_manager.findControl(at.x, at.y);
    const CControlUI::Cursor cursor =
        under && under->isEnabled() ? under->cursorAt(at.x, at.y) : CControlUI::Cursor::Arrow;
    // Arrow is left to default processing, which shows the class cursor.
    if (cursor == CControlUI::Cursor::Arrow) return 0;
    ::SetCursor(::LoadCursorW(nullptr, cursor == CControlUI::Cursor::Hand ? IDC_HAND : IDC_IBEAM));
    handled = TRUE;
    // TRUE stops further cursor processing, so the system does not set its own cursor over this
    // one.
    return TRUE;
}

LRESULT ManagerWindow::onMouseWheel(UINT, WPARAM wParam, LPARAM lParam, BOOL&) {
    // The point is on the screen, unlike the other mouse messages.
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ::ScreenToClient(m_hwnd, &pt);
    UINT lines = 3;
    // The system's wheel-lines setting, or 3 when it cannot be read, goes to the manager with the
    // raw delta.
    if (!::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) lines = 3;
    m_manager.mouseWheel(pt.x, pt.y, GET_WHEEL_DELTA_WPARAM(wParam), lines, keyState());
    return 0;
}

LRESULT ManagerWindow::onKeyDown(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
    // wParam is the virtual key, narrowed to wchar_t; keys the manager does not take get default
    // processing.
    handled = m_manager.keyDown(static_cast<wchar_t>(wParam), keyState());
    return 0;
}

LRESULT ManagerWindow::onChar(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
    handled = m_manager.charInput(static_cast<wchar_t>(wParam), keyState());
    return 0;
}

LRESULT ManagerWindow::onEditColor(UINT, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    // Only the open edit box with a background brush is coloured; every other child keeps the
    // system colours.
    if (!m_editing || reinterpret_cast<HWND>(lParam) != m_editWindow.get() || !m_editBrush) {
        handled = FALSE;
        return 0;
    }
    ::SetTextColor(reinterpret_cast<HDC>(wParam), colorRefOf(m_editing->editingTextColor()));
    ::SetBkColor(reinterpret_cast<HDC>(wParam), colorRefOf(m_editing->nativeBkColor()));
    // The returned brush paints the rest of the box; m_editBrush owns it until the edit ends.
    return reinterpret_cast<LRESULT>(m_editBrush.get());
}

LRESULT ManagerWindow::onMouseActivate(UINT, WPARAM, LPARAM, BOOL& handled) {
    if (!m_manager.settings().noActivate) {
        handled = FALSE;
        return 0;
    }
    // MA_NOACTIVATE keeps a click on a "noactivate" window from activating it.
    return MA_NOACTIVATE;
}

LRESULT ManagerWindow::onCommand(UINT, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    // Every EN_CHANGE of the open edit box becomes a "textchanged" notification to its control.
    if (m_editing && reinterpret_cast<HWND>(lParam) == m_editWindow.get() && HIWORD(wParam) == EN_CHANGE) {
        m_manager.sendNotify(m_editing, L"textchanged");
        return 0;
    }
    handled = FALSE;
    return 0;
}

LRESULT ManagerWindow::onGetMinMaxInfo(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    const WindowSettings& s = m_manager.settings();
    // Values under 1 keep the system's limits: minInfo of 400 by 0 sets only the minimum width.
    if (s.minInfo.cx >= 1) info->ptMinTrackSize.x = s.minInfo.cx;
    if (s.minInfo.cy >= 1) info->ptMinTrackSize.y = s.minInfo.cy;
    if (s.maxInfo.cx >= 1) info->ptMaxTrackSize.x = s.maxInfo.cx;
    if (s.maxInfo.cy >= 1) info->ptMaxTrackSize.y = s.maxInfo.cy;
    handled = FALSE;
    return 0;
}

bool ManagerWindow::preMessageHandler(const MSG& msg) {
    // Filters run in index order; the first that sets handled ends the search and the message
    // counts as taken.
    for (size_t i = 0; i < m_manager.preMessageFilters().size(); ++i) {
        bool handled = false;
        m_manager.preMessageFilters()[i]->messageHandler(msg.message, msg.wParam, msg.lParam, handled);
        if (handled) return true;
    }
    switch (msg.message) {
        case WM_KEYDOWN:
            // Tab moves the focus forward and Shift+Tab backward when the manager allows it; the
            // key then goes no further.
            if (msg.wParam == VK_TAB && m_manager.tabMovesFocus()) {
                m_manager.setNextTabControl(::GetKeyState(VK_SHIFT) >= 0);
                return true;
            }
            return false;
        case WM_SYSCHAR: {
            // CharUpperW upper-cases a single character passed in the pointer's low word.
            auto upper = reinterpret_cast<UINT_PTR>(::CharUpperW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(msg.wParam))));
            wchar_t key = static_cast<wchar_t>(upper);
            // E.g. Alt+s arrives as 's' and is looked up as 'S'.
            return m_manager.activateShortcut(key);
        }
        case WM_SYSKEYDOWN:
            // The manager sees system keys, but they still go on to normal processing.
            m_manager.sysKeyDown(static_cast<wchar_t>(msg.wParam), keyState());
            return false;
        default:
            return false;
    }
}

bool ManagerWindow::translateAccelerators(MSG* msg) {
    for (ITranslateAccelerator* accelerator : m_manager.accelerators()) {
        // The first accelerator that takes the message ends the search.
        if (accelerator->translateAccelerator(msg)) return true;
    }
    return false;
}

bool ManagerWindow::translateMessage(MSG* msg) {
    if (!msg || !msg->hwnd) return false;
    // The WS_CHILD style bit alone decides the route: a window without it is looked up directly by
    // its handle.
    const bool child = (::GetWindowLongW(msg->hwnd, GWL_STYLE) & WS_CHILD) != 0;
    if (!child) {
        ManagerWindow* window = forWindow(msg->hwnd);
        if (!window) return false;
        if (window->translateAccelerators(msg)) return true;
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_PROCESSKEY) {
            // A key held by the input method arrives as VK_PROCESSKEY; the real key is put back so
            // the accelerators, filters and Tab handling see it.
            msg->wParam = ::ImmGetVirtualKey(msg->hwnd);
        }
        return window->preMessageHandler(*msg);
    }
    // A native child (an edit box): its top-level window's manager still sees its keys.
    std::vector<ManagerWindow*> list = managers();
    // Walks a copy of the list, since a handler may attach or detach managers, newest manager
    // first; every manager whose window is an ancestor of the child sees the message, and
    // translateMessage returns true only when an accelerator takes it.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        for (HWND parent = msg->hwnd; parent; parent = ::GetParent(parent)) {
            // Climbs from the child through its parents; the break ends the climb once this
            // manager's window is found.
            if (parent != (*it)->m_hwnd) continue;
            if ((*it)->translateAccelerators(msg)) return true;
            (*it)->preMessageHandler(*msg);
            break;
        }
    }
    return false;
}

}  // namespace SkinKit
