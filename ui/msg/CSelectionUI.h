#pragma once
// A box button and what it is made from.
#include "skinkit/controls/CButtonUI.h"

#include <functional>
#include <string>

namespace msg {

struct ButtonSpec {
    std::wstring text;
    std::function<void()> action;  // may be empty
    bool primary = false;
};

// A box button: its spec's text, action and look.
class CSelectionUI : public SkinKit::CButtonUI {
public:
    explicit CSelectionUI(const ButtonSpec& spec);
    const ButtonSpec& spec() const { return m_spec; }

protected:
    CSelectionUI(const ButtonSpec& spec, bool remoteLook);
    ButtonSpec m_spec;
};

class CSelectionUIRemote : public CSelectionUI {
public:
    explicit CSelectionUIRemote(const ButtonSpec& spec) : CSelectionUI(spec, true) {}
};

}  // namespace msg
