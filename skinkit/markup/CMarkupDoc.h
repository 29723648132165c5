#pragma once
// The small XML subset the skin's layouts and string bundles are written in. Platform-free:
// it takes text or bytes and never reads past them, whatever they hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SkinKit {

class CMarkupDoc;

// A light handle on one element of a parsed document; valid while the document lives and
// is not loaded again. A default-constructed node is invalid and every query on it is empty.
class CMarkupNode {
public:
    CMarkupNode() = default;

    bool isValid() const { return m_doc != nullptr && m_index >= 0; }
    CMarkupNode parent() const;
    CMarkupNode firstChild() const;
    CMarkupNode nextSibling() const;
    // First direct child with this exact name.
    CMarkupNode child(std::wstring_view name) const;
    bool hasChildren() const { return firstChild().isValid(); }

    std::wstring_view name() const;
    // The element's text up to its first child or end tag, entities replaced.
    std::wstring_view value() const;

    // At most CMarkupDoc::kMaxAttributes attributes are kept, in document order.
    int attributeCount() const;
    std::wstring_view attributeName(int index) const;
    std::wstring_view attributeValue(int index) const;
    // Value of the first attribute with this exact name; empty when absent.
    std::wstring_view attributeValue(std::wstring_view name) const;
    bool hasAttribute(std::wstring_view name) const;

private:
    friend class CMarkupDoc;
    CMarkupNode(const CMarkupDoc* doc, int index) : m_doc(doc), m_index(index) {}
    const CMarkupDoc* m_doc = nullptr;
    int m_index = -1;
};

class CMarkupDoc {
public:
    enum class Encoding { Utf8, Ansi, Utf16 };

    static constexpr int kMaxAttributes = 64;
    static constexpr size_t kMaxErrorMessage = 99;   // UTF-16 units kept of the message
    static constexpr size_t kMaxErrorLocation = 49;  // and of the text where it failed

    // Parses the text; false on the first error (errorMessage/errorLocation tell which).
    bool load(std::wstring_view text);
    // Decodes the bytes first: UTF-8 skips a byte-order mark; ANSI uses the system code page
    // (Latin-1 off Windows); UTF-16 needs a byte-order mark (FF FE or FE FF) or nothing loads.
    bool loadFromBytes(const void* data, size_t size, Encoding encoding = Encoding::Utf8);
    void release();

    bool isValid() const { return !m_elements.empty(); }
    // The first top-level element.
    CMarkupNode root() const { return isValid() ? CMarkupNode(this, 0) : CMarkupNode(); }

    const std::wstring& errorMessage() const { return m_errorMessage; }
    const std::wstring& errorLocation() const { return m_errorLocation; }
    // Copies into a caller buffer of capacity units (NUL included); nothing when capacity is 0.
    void copyErrorMessage(wchar_t* out, size_t capacity) const;
    void copyErrorLocation(wchar_t* out, size_t capacity) const;

private:
    friend class CMarkupNode;
    struct Span {
        size_t start = 0;
        size_t length = 0;
    };
    struct Element {
        Span name;
        Span value;
        int parent = -1;
        int child = -1;
        int next = -1;
        size_t firstAttribute = 0;
        int attributeCount = 0;
    };
    struct Attribute {
        Span name;
        Span value;
    };

    bool parse();
    bool parseStartTag(size_t& pos, int parent, int previous, int& created, bool& empty);
    bool parseAttributes(size_t& pos, Element& element);
    bool parseContent(size_t& pos, int element);
    void skipComment(size_t& pos);
    Span decodeInPlace(size_t start, size_t end);
    bool fail(const wchar_t* message, size_t pos);
    int addElement();
    std::wstring_view view(Span span) const { return std::wstring_view(m_text).substr(span.start, span.length); }

    std::wstring m_text;
    std::vector<Element> m_elements;
    std::vector<Attribute> m_attributes;
    std::wstring m_errorMessage;
    std::wstring m_errorLocation;
};

}  // namespace SkinKit
