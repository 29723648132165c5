#pragma once
// One per window: the window's settings from its layout, its font, image and default
// attribute tables (with process-wide shared twins), and the root of its control tree.
// The window layer (message handling, focus, timers) builds on this class.
#include "skinkit/attr/AttributeValues.h"
#include "skinkit/core/FontInfo.h"
#include "skinkit/image/ImageDrawSpec.h"
#include "skinkit/image/ImageEntry.h"
#include "skinkit/core/ManagerHost.h"
#include "skinkit/notify/ControlEvent.h"
#include "skinkit/notify/NotifyCenter.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace SkinKit {

class CControlUI;

struct WindowSettings {
    Size initialSize;
    Rect sizeBox;
    Rect caption;
    Size roundCorner;
    Size minInfo;
    Size maxInfo;
    bool showDirty = false;
    bool noActivate = false;
    int opacity = 255;
    bool opacitySet = false;
    int layeredOpacity = 255;
    bool layered = false;
    ImageDrawSpec layeredImage;
    uint32_t disabledFontColor = 0xFFA7A6AA;
    uint32_t defaultFontColor = 0xFF000000;
    uint32_t linkFontColor = 0xFF0000FF;
    uint32_t linkHoverFontColor = 0xFFD3215F;
    uint32_t selectedColor = 0xFFBAE4FF;
};

class CManagerUI {
public:
    CManagerUI();
    virtual ~CManagerUI();
    CManagerUI(const CManagerUI&) = delete;
    CManagerUI& operator=(const CManagerUI&) = delete;

    // ---- window attributes (names without regard to case)
    void setWindowAttribute(std::wstring_view name, std::wstring_view value);
    WindowSettings& settings() { return m_settings; }
    const WindowSettings& settings() const { return m_settings; }
    const std::wstring* customWindowAttribute(std::wstring_view name) const;

    // When set, images, fonts and defaults go to the process-wide tables.
    void setUseSharedResources(bool shared) { m_useShared = shared; }
    bool useSharedResources() const { return m_useShared; }

    // ---- images: the window's table, then the shared one
    const ImageEntry* addImage(const std::wstring& name, const std::wstring& resourceType, uint32_t mask,
                               bool useHsl, bool shared = false);
    const ImageEntry* getImage(const std::wstring& name) const;
    const ImageEntry* getOrAddImage(const std::wstring& name, const std::wstring& resourceType, uint32_t mask,
                                    bool useHsl = false);
    void removeImage(const std::wstring& name);
    static void clearSharedImages();

    // ---- fonts by id (the window's table, then the shared one)
    const FontInfo* addFont(int id, const std::wstring& face, int size, bool bold, bool underline, bool italic,
                            bool shared);
    const FontInfo* getFont(int id) const;
    void setDefaultFont(int id);
    const FontInfo* defaultFont() const;
    // A font id of the layout, or the default font when it is unknown.
    const FontInfo* fontOrDefault(int id) const;

    // ---- default attribute lists by control tag (tags without regard to case)
    void addDefaultAttributeList(std::wstring_view tag, std::wstring_view list, bool shared);
    const std::wstring* defaultAttributeList(std::wstring_view tag) const;

    // ---- the control tree; the manager owns the root once attached
    void attachRoot(CControlUI* root);
    CControlUI* root() const { return m_root.get(); }
    CControlUI* findControl(std::wstring_view name) const;
    // Lays the tree out over the client area (0, 0, width, height).
    void layout(int width, int height);

    // ---- notifications: to every notifier in registration order, now or through the queue
    void sendNotify(CControlUI* sender, std::wstring_view type, intptr_t wParam = 0, intptr_t lParam = 0,
                    bool async = false) {
        m_notify.send(sender, type, wParam, lParam, async);
    }
    bool addNotifier(INotifyUI* notifier) { return m_notify.addNotifier(notifier); }
    bool removeNotifier(INotifyUI* notifier) { return m_notify.removeNotifier(notifier); }
    NotifyCenter& notifications() { return m_notify; }

    // ---- input, in client coordinates (platform-free; the window layer feeds it)
    void setHost(ManagerHost* host) { m_host = host; }
    ManagerHost* host() const { return m_host; }
    CControlUI* findControl(int x, int y) const;
    CControlUI* focus() const { return m_focus; }
    // Kill-focus to the old control ("killfocus"), then set-focus ("setfocus") to the new one
    // when it is this manager's, shown and enabled; null just clears the focus.
    void setFocus(CControlUI* control);
    // Moves the focus to the next (or previous) tab stop, wrapping; false when there is none.
    bool setNextTabControl(bool forward = true);
    // Tab moves the focus unless the focused control is shown, enabled and takes Tab itself.
    bool tabMovesFocus() const;
    CControlUI* hotControl() const { return m_hot; }
    CControlUI* pressedControl() const { return m_pressed; }
    void mouseMove(int x, int y, unsigned keyState);
    void mouseLeave();
    void buttonDown(int x, int y, unsigned keyState, bool doubleClick);
    void buttonUp(int x, int y, unsigned keyState);
    void rightButtonDown(int x, int y, unsigned keyState);
    // A context-menu request for the control under (x, y); one made with the keyboard
    // (the menu key, Shift+F10) goes to the focused control instead.
    void contextMenu(int x, int y, uintptr_t wParam, intptr_t lParam, bool fromKeyboard = false);
    // The wheel turned by delta (120 a notch, positive away from the user) over (x, y): the
    // control under the pointer gets it, and what it does not use goes up to its parents.
    // linesPerNotch is the system's setting (0x10000 and above: a page a notch).
    void mouseWheel(int x, int y, int delta, unsigned linesPerNotch, unsigned keyState);
    // Key events go to the focused control; false when there is none.
    bool keyDown(wchar_t virtualKey, unsigned keyState);
    bool charInput(wchar_t ch, unsigned keyState);
    bool sysKeyDown(wchar_t virtualKey, unsigned keyState);
    // Alt+key: focuses and activates the control with that shortcut; false when none has it.
    bool activateShortcut(wchar_t key);
    void invalidate(const Rect& rect);
    // The keyboard focus mark shows after the keyboard moved the focus, until a mouse press.
    bool focusMarkShown() const { return m_focusMarkShown; }
    void showFocusMark(bool shown);
    // Tells the window's assistive technology that control changed.
    void accessibleChanged(CControlUI* control, AccessibleChange change) {
        if (m_host) m_host->accessibleChanged(control, change);
    }
    // What the tool tip shows for the control under the pointer: its "tooltip", a language key
    // resolved; empty when it has none (disabled controls are never under the pointer).
    std::wstring tooltipText() const;
    // A control that leaves (deleted) or is disabled stops being focused, hot or pressed.
    void controlGone(CControlUI* control);
    void controlDisabled(CControlUI* control);

    // ---- control timers: native ids are (previous + 1) mod 255
    bool setTimer(CControlUI* control, unsigned timerId, unsigned elapseMs);
    bool killTimer(CControlUI* control, unsigned timerId);
    void killTimers(CControlUI* control);
    // A native timer fired; false when it is not a control timer of this manager.
    bool timerFired(unsigned nativeId);

    // ---- pre-message filters and accelerators, in registration order
    bool addPreMessageFilter(IMessageFilterUI* filter);
    bool removePreMessageFilter(IMessageFilterUI* filter);
    bool addTranslateAccelerator(ITranslateAccelerator* accelerator);
    bool removeTranslateAccelerator(ITranslateAccelerator* accelerator);
    const std::vector<IMessageFilterUI*>& preMessageFilters() const { return m_preFilters; }
    const std::vector<ITranslateAccelerator*>& accelerators() const { return m_accelerators; }

private:
    void sendEvent(CControlUI* control, EventType type, int x, int y, unsigned keyState, wchar_t key = 0,
                   uintptr_t wParam = 0, intptr_t lParam = 0);

    struct ControlTimer {
        CControlUI* control;
        unsigned timerId;
        unsigned nativeId;
        bool killed;
    };
    ManagerHost* m_host = nullptr;
    CControlUI* m_focus = nullptr;
    CControlUI* m_hot = nullptr;
    CControlUI* m_pressed = nullptr;
    std::vector<ControlTimer> m_timers;
    unsigned m_lastNativeTimerId = 0;
    bool m_focusMarkShown = false;
    std::vector<IMessageFilterUI*> m_preFilters;
    std::vector<ITranslateAccelerator*> m_accelerators;

private:
    WindowSettings m_settings;
    std::map<std::wstring, std::wstring, std::less<>> m_customWindowAttributes;
    bool m_useShared = false;
    std::map<std::wstring, ImageEntryPtr, std::less<>> m_images;
    std::map<int, std::unique_ptr<FontInfo>> m_fonts;
    int m_defaultFontId = -1;
    std::map<std::wstring, std::wstring, std::less<>> m_defaults;
    NotifyCenter m_notify;  // before the tree: dying controls still reach it
    std::unique_ptr<CControlUI> m_root;
};

}  // namespace SkinKit
