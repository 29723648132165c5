#pragma once
// The base of every control: the common attributes, the custom attribute map, the rectangle
// the parent's layout gives it, and what every control draws (background colour or gradient,
// background image, border, text). Input arrives from the manager as platform-free events
// (doEvent); each control class handles its own and hands what it does not use to its parent.
#include "skinkit/accessibility/AccessibleChange.h"
#include "skinkit/attr/AttributeValues.h"
#include "skinkit/controls/StateImages.h"
#include "skinkit/image/ImageDrawSpec.h"
#include "skinkit/notify/ControlEvent.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace SkinKit {

class CManagerUI;
class IRender;

class CControlUI {
public:
    CControlUI();
    virtual ~CControlUI();
    CControlUI(const CControlUI&) = delete;
    CControlUI& operator=(const CControlUI&) = delete;

    // The class name ("Control", "Button", ...), for finding controls by type.
    virtual std::wstring_view getClass() const { return L"Control"; }
    virtual bool isContainer() const { return false; }

    // Each class handles its own names and passes the rest to its base class.
    virtual void setAttribute(std::wstring_view name, std::wstring_view value);
    // name="value" name="value" ...; stops at the first malformed pair.
    void applyAttributeList(std::wstring_view list);

    CManagerUI* manager() const { return m_manager; }
    CControlUI* parent() const { return m_parent; }
    virtual void setManager(CManagerUI* manager, CControlUI* parent);

    // Names and texts. text() gives the text as set ("@key" stays the key).
    const std::wstring& name() const { return m_name; }
    void setName(std::wstring_view name) { m_name.assign(name); }
    const std::wstring& text() const { return m_text; }
    virtual void setText(std::wstring_view text);
    // The text as drawn: a language key resolved through the current language.
    std::wstring displayText() const;
    const std::wstring& tooltip() const { return m_tooltip; }
    const std::wstring& userData() const { return m_userData; }
    int tag() const { return m_tag; }

    // Placement.
    const Rect& pos() const { return m_rect; }
    virtual void setPos(const Rect& rect);
    Size fixedXY() const { return m_fixedXY; }
    int fixedWidth() const { return m_fixedWidth; }
    // The width a stacking parent treats as fixed (0: a share of what is left); the fixed width
    // unless the control sizes itself to its content.
    virtual int fittedWidth() const { return m_fixedWidth; }
    int fixedHeight() const { return m_fixedHeight; }
    int minWidth() const { return m_minWidth; }
    int maxWidth() const { return m_maxWidth; }
    int minHeight() const { return m_minHeight; }
    int maxHeight() const { return m_maxHeight; }
    const Rect& padding() const { return m_padding; }
    bool isFloat() const { return m_float; }
    const Fractions& floatFractions() const { return m_floatFractions; }

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible);
    bool isEnabled() const { return m_enabled; }
    bool isMouseEnabled() const { return m_mouse; }
    bool isKeyboardEnabled() const { return m_keyboard; }
    bool wantsContextMenu() const { return m_menu; }
    wchar_t shortcut() const { return m_shortcut; }
    const std::wstring& virtualWindow() const { return m_virtualWindow; }

    // Colours (0xAARRGGBB; 0 = none) and border.
    uint32_t bkColor() const { return m_bkColor; }
    uint32_t bkColor2() const { return m_bkColor2; }
    uint32_t bkColor3() const { return m_bkColor3; }
    uint32_t borderColor() const { return m_borderColor; }
    uint32_t focusBorderColor() const { return m_focusBorderColor; }
    int borderSize() const { return m_borderSize; }
    const Rect& borderSides() const { return m_borderSides; }
    Size borderRound() const { return m_borderRound; }
    int borderStyle() const { return m_borderStyle; }
    const ImageDrawSpec& bkImage() const { return m_bkImage; }

    // Custom attributes: names no class knows; the first value stored stays.
    const std::wstring* customAttribute(std::wstring_view name) const;
    const std::map<std::wstring, std::wstring, std::less<>>& customAttributes() const { return m_custom; }

    // Attributes a class accepts and keeps without acting on them here (the last value stays).
    const std::wstring* keptAttribute(std::wstring_view name) const;

    // The cover control draws over this one; a new cover destroys the previous.
    void setCover(CControlUI* cover);
    CControlUI* cover() const { return m_cover.get(); }

    // Callbacks this control's notifications reach before the manager's notifiers, in the
    // order they were added (synchronous ones at sending, asynchronous ones at delivery).
    using NotifyDelegate = std::function<void(NotifyMsg&)>;
    void addNotifyDelegate(NotifyDelegate delegate) { m_notifyDelegates.push_back(std::move(delegate)); }
    const std::vector<NotifyDelegate>& notifyDelegates() const { return m_notifyDelegates; }

    // A number of its own for assistive technology, never reused in the process.
    unsigned long accessibleSerial() const { return m_accessibleSerial; }

    // Finds this control or a descendant by name (depth first).
    virtual CControlUI* findByName(std::wstring_view name);

    // Draws the control where it meets paintRect.
    virtual void paint(IRender& render, const Rect& paintRect);

    // ---- input (the manager calls these on the UI thread)
    // Handles one input event; the base turns timers into "timer" notifications, passes
    // mouse and key events it does not want to its parent and ignores the rest.
    virtual void doEvent(ControlEvent& event);
    // The topmost visible control under (x, y) that takes the mouse, or null.
    virtual CControlUI* findControlAt(int x, int y);
    // Tab stops in tab order (document order), visible and enabled ones only.
    virtual void collectTabStops(std::vector<CControlUI*>& out);
    // A control that can hold the keyboard focus.
    virtual bool isFocusable() const { return false; }
    // The control takes the Tab key itself instead of letting it move the focus.
    virtual bool wantsTab() const { return false; }
    // The control whose shortcut is key (upper case), this one or a descendant.
    virtual CControlUI* findByShortcut(wchar_t key);
    // The shortcut's action (buttons click); false when the control cannot act now.
    virtual bool activate();
    bool isFocused() const;
    void setFocus();
    virtual void setEnabled(bool enabled);
    // The pointer's shape over (x, y) of this control.
    enum class Cursor { Arrow, Hand, Text };
    virtual Cursor cursorAt(int x, int y) const { return Cursor::Arrow; }
    // Asks the window to repaint the control.
    void invalidate();
    bool contains(int x, int y) const {
        return x >= m_rect.left && x < m_rect.right && y >= m_rect.top && y < m_rect.bottom;
    }
    // Visible with every ancestor.
    bool isShown() const;

protected:
    virtual void paintBkColor(IRender& render);
    virtual void paintBkImage(IRender& render, const Rect& paintRect);
    virtual void paintStatusImage(IRender& render, const Rect& paintRect) {}
    virtual void paintText(IRender& render) {}
    virtual void paintBorder(IRender& render);
    // Containers draw their children here, between the border and the cover.
    virtual void paintChildren(IRender& render, const Rect& clip) {}

    // Draws one image description over the control; false when its image cannot be found.
    bool drawImage(IRender& render, const Rect& paintRect, ImageDrawSpec& spec, int stripIndex = -1);
    // Draws the state's image (StateImages::forState), or the normal one when there is none
    // for the state or it cannot be drawn.
    void drawStateImage(IRender& render, const Rect& paintRect, StateImages& images, ImageDrawSpec* chosen);
    // Sets an image attribute that has an enlarged twin: the normal one always, the twin
    // only while enlarged images are on.
    static void setImage(ImageDrawSpec& spec, std::wstring_view value) { spec.set(value); }
    static void setEnlargedImage(ImageDrawSpec& spec, std::wstring_view value);
    // Tells assistive technology (through the manager's window) that this control changed.
    void accessibleChanged(AccessibleChange change);
    // Keeps name's value when name is one of names; false otherwise.
    bool keepIfKnown(std::initializer_list<const wchar_t*> names, std::wstring_view name, std::wstring_view value);

    CManagerUI* m_manager = nullptr;
    CControlUI* m_parent = nullptr;
    std::wstring m_name;
    std::wstring m_text;
    std::wstring m_tooltip;
    std::wstring m_userData;
    int m_tag = 0;

    Rect m_rect;
    Size m_fixedXY;
    int m_fixedWidth = 0;
    int m_fixedHeight = 0;
    int m_minWidth = 0;
    int m_maxWidth = 9999;
    int m_minHeight = 0;
    int m_maxHeight = 9999;
    Rect m_padding;
    bool m_float = false;
    Fractions m_floatFractions;

    bool m_visible = true;
    bool m_enabled = true;
    bool m_mouse = true;
    bool m_keyboard = true;
    bool m_menu = false;
    bool m_colorHsl = false;
    wchar_t m_shortcut = 0;
    std::wstring m_virtualWindow;

    uint32_t m_bkColor = 0;
    uint32_t m_bkColor2 = 0;
    uint32_t m_bkColor3 = 0;
    uint32_t m_borderColor = 0;
    uint32_t m_focusBorderColor = 0;
    int m_borderSize = 0;
    Rect m_borderSides;
    Size m_borderRound;
    int m_borderStyle = 0;
    ImageDrawSpec m_bkImage;

    std::map<std::wstring, std::wstring, std::less<>> m_custom;
    std::map<std::wstring, std::wstring, std::less<>> m_kept;
    std::unique_ptr<CControlUI> m_cover;
    std::vector<NotifyDelegate> m_notifyDelegates;
    unsigned long m_accessibleSerial;
};

}  // namespace SkinKit
