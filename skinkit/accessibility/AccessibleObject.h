#pragma once
// The IAccessible (with IEnumVARIANT for its children) of one node of a window's tree: the
// client area or one control. Every object also answers for any other id of its window, so a
// reader can follow an event's child id from the client object. Children, hit tests,
// navigation, focus and parents come back as objects of their own.
#include "skinkit/accessibility/AccessibleLink.h"

#include <oleacc.h>

#include <memory>

namespace SkinKit {

class AccessibleObject : public IAccessible, public IEnumVARIANT {
public:
    // A new object with one reference, owned by the caller.
    static AccessibleObject* create(std::shared_ptr<AccessibleLink> link, long id);

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch: the members are reached through the vtable only.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

    // IEnumVARIANT: the children, as objects.
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** out) override;

private:
    AccessibleObject(std::shared_ptr<AccessibleLink> link, long id) : m_link(std::move(link)), m_id(id) {}
    virtual ~AccessibleObject() = default;

    // The node a VARIANT names: this object's own for CHILDID_SELF (or empty), any other node
    // of the window by its id. CO_E_OBJNOTCONNECTED once the window or this node is gone.
    HRESULT resolve(const VARIANT& child, AccessibleWindow& window, AccessibleNode& node) const;
    HRESULT describe(const VARIANT& child, AccessibleInfo& info) const;
    // One text of the node's description as a BSTR (S_FALSE and null when it is empty).
    HRESULT describeText(const VARIANT& child, std::wstring AccessibleInfo::*field, BSTR* out) const;
    // The node as a VARIANT: CHILDID_SELF for this object's own node, else an object.
    void toVariant(const AccessibleNode& node, VARIANT* out) const;

    LONG m_refs = 1;
    std::shared_ptr<AccessibleLink> m_link;
    long m_id;
    ULONG m_cursor = 0;
};

}  // namespace SkinKit
