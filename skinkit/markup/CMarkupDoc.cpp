/*
 * Parses an XML subset into flat record arrays over one owned wide copy of the input: elements and
 * attributes hold Spans indexing into m_text, and elements are linked by parent, first-child and
 * next-sibling indices. CMarkupNode is just a document pointer plus an element index that reads
 * those records. load copies the text, parse walks the top-level elements, parseStartTag creates
 * and links each record, and parseContent handles nesting with an explicit stack. Entity decoding
 * rewrites m_text in place, so every span keeps pointing into the same buffer. Any failure stores
 * a cut message and location and drops all records, leaving isValid false.
 */
#include "skinkit/markup/CMarkupDoc.h"

#include "skinkit/markup/AnsiText.h"
#include "skinkit/markup/Utf16Units.h"
#include "utility/text/Utf.h"

#include <algorithm>

namespace SkinKit {

namespace {

bool isSpace(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}

// Any unit at or above 0x80 counts as a name character, while '-' and '.' do not: in "<a-b>" the
// name is "a", and the hyphen then fails attribute parsing.
bool isNameChar(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
           c == L'_' || c == L':' || static_cast<uint32_t>(c) >= 0x80;
}

struct Entity {
    std::wstring_view text;
    wchar_t character;
};
// Only these five named entities are decoded; numeric references such as "&#65;" and unknown ones
// are kept as written.
constexpr Entity kEntities[] = {
    {L"&amp;", L'&'}, {L"&lt;", L'<'}, {L"&gt;", L'>'}, {L"&quot;", L'"'}, {L"&apos;", L'\''},
};

}  // namespace

// ---- CMarkupNode ----------------------------------------------------------------------

CMarkupNode CMarkupNode::parent() const {
    // Missing links are stored as -1, which yields an invalid node; that is what ends sibling
    // walks such as the loop in child().
    if (!isValid()) return {};
    return CMarkupNode(m_doc, m_doc->m_elements[m_index].parent);
}

CMarkupNode CMarkupNode::firstChild() const {
    if (!isValid()) return {};
    return CMarkupNode(m_doc, m_doc->m_elements[m_index].child);
}

CMarkupNode CMarkupNode::nextSibling() const {
    if (!isValid()) return {};
    return CMarkupNode(m_doc, m_doc->m_elements[m_index].next);
}

CMarkupNode CMarkupNode::child(std::wstring_view name) const {
    for (CMarkupNode node = firstChild(); node.isValid(); node = node.nextSibling()) {
        if (node.name() == name) return node;
    }
    return {};
}

std::wstring_view CMarkupNode::name() const {
    if (!isValid()) return {};
    return m_doc->view(m_doc->m_elements[m_index].name);
}

std::wstring_view CMarkupNode::value() const {
    if (!isValid()) return {};
    return m_doc->view(m_doc->m_elements[m_index].value);
}

int CMarkupNode::attributeCount() const {
    if (!isValid()) return 0;
    return m_doc->m_elements[m_index].attributeCount;
}

std::wstring_view CMarkupNode::attributeName(int index) const {
    // attributeCount() is 0 for an invalid node, so this range check also keeps an m_index of -1
    // from being used below.
    if (index < 0 || index >= attributeCount()) return {};
    const auto& element = m_doc->m_elements[m_index];
    return m_doc->view(m_doc->m_attributes[element.firstAttribute + index].name);
}

std::wstring_view CMarkupNode::attributeValue(int index) const {
    if (index < 0 || index >= attributeCount()) return {};
    const auto& element = m_doc->m_elements[m_index];
    return m_doc->view(m_doc->m_attributes[element.firstAttribute + index].value);
}

// Duplicate names are kept, so a later attribute with the same name is reachable only by index.
std::wstring_view CMarkupNode::attributeValue(std::wstring_view name) const {
    for (int i = 0; i < attributeCount(); ++i) {
        if (attributeName(i) == name) return attributeValue(i);
    }
    return {};
}

bool CMarkupNode::hasAttribute(std::wstring_view name) const {
    for (int i = 0; i < attributeCount(); ++i) {
        if (attributeName(i) == name) return true;
    }
    return false;
}

// ---- CMarkupDoc -----------------------------------------------------------------------

void CMarkupDoc::release() {
    m_text.clear();
    m_elements.clear();
    m_attributes.clear();
}

bool CMarkupDoc::load(std::wstring_view text) {
    // Records are cleared before parsing, so after a failure the document is invalid, while m_text
    // still holds the copied text for the error location.
    release();
    m_errorMessage.clear();
    m_errorLocation.clear();
    m_text.assign(text.begin(), text.end());
    return parse();
}

bool CMarkupDoc::loadFromBytes(const void* data, size_t size, Encoding encoding) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // A null pointer is read as empty input: UTF-8 and ANSI then fail with "Expected start tag",
    // and UTF-16 fails with "Error reading file".
    if (bytes == nullptr) size = 0;
    std::wstring text;
    switch (encoding) {
    case Encoding::Utf8:
        if (size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
            bytes += 3;
            size -= 3;
        }
        text = utility::fromUtf8(std::string_view(reinterpret_cast<const char*>(bytes), size));
        break;
    case Encoding::Ansi:
        text = ansiToWide(std::string_view(reinterpret_cast<const char*>(bytes), size));
        break;
    case Encoding::Utf16:
        if (size < 2 || !((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
            release();
            m_errorMessage = L"Error reading file";
            m_errorLocation.clear();
            return false;
        }
        // A leading FE marks big-endian order; the two mark bytes are skipped before decoding.
        text = utf16BytesToWide(bytes + 2, size - 2, bytes[0] == 0xFE);
        break;
    }
    return load(text);
}

void CMarkupDoc::copyErrorMessage(wchar_t* out, size_t capacity) const {
    if (out == nullptr || capacity == 0) return;
    // Counts are in wchar_t units: with capacity 10 and a 30-unit message, 9 units and a
    // terminating NUL are written.
    size_t count = std::min(capacity - 1, m_errorMessage.size());
    std::copy_n(m_errorMessage.begin(), count, out);
    out[count] = L'\0';
}

void CMarkupDoc::copyErrorLocation(wchar_t* out, size_t capacity) const {
    if (out == nullptr || capacity == 0) return;
    size_t count = std::min(capacity - 1, m_errorLocation.size());
    std::copy_n(m_errorLocation.begin(), count, out);
    out[count] = L'\0';
}

bool CMarkupDoc::fail(const wchar_t* message, size_t pos) {
    // The message and the location are cut to 99 and 49 UTF-16 units. The location is the text
    // from pos onward, and it is empty when pos is at or past the end.
    m_errorMessage = cutToUtf16Units(message, kMaxErrorMessage);
    std::wstring_view rest;
    if (pos < m_text.size()) rest = std::wstring_view(m_text).substr(pos);
    m_errorLocation = cutToUtf16Units(rest, kMaxErrorLocation);
    // Dropping the records makes isValid() false, and returning false lets every caller write
    // return fail(...).
    m_elements.clear();
    m_attributes.clear();
    return false;
}

int CMarkupDoc::addElement() {
    // Grow by half the size plus 500 records, so big layouts reallocate rarely.
    if (m_elements.size() == m_elements.capacity()) {
        // Example: with 1000 full records the capacity becomes 2000; from empty it becomes 500.
        // Because this can move records, callers hold indices rather than references across
        // addElement.
        m_elements.reserve(m_elements.size() + m_elements.size() / 2 + 500);
    }
    m_elements.emplace_back();
    return static_cast<int>(m_elements.size() - 1);
}

// Example: for "a&lt;b" at 10..16, the characters a, < and b land at 10..12 and Span{10, 3} is
// returned. Units between the new end and 16 keep stale text that no span covers.
CMarkupDoc::Span CMarkupDoc::decodeInPlace(size_t start, size_t end) {
    // Entities only ever shrink the text, so the decoded form is written over the original.
    size_t out = start;
    size_t in = start;
    while (in < end) {
        wchar_t c = m_text[in];
        if (c == L'&') {
            // Matching only within end - in keeps an entity from running past the span, so "&am"
            // just before a closing quote stays literal.
            std::wstring_view rest = std::wstring_view(m_text).substr(in, end - in);
            bool replaced = false;
            for (const Entity& entity : kEntities) {
                if (rest.substr(0, entity.text.size()) == entity.text) {
                    m_text[out++] = entity.character;
                    in += entity.text.size();
                    replaced = true;
                    break;
                }
            }
            if (replaced) continue;
        }
        m_text[out++] = c;
        ++in;
    }
    return Span{start, out - start};
}

void CMarkupDoc::skipComment(size_t& pos) {
    // At "<!" or "<?": skip to the matching end, or to the end of the text.
    std::wstring_view closing = m_text[pos + 1] == L'?' ? std::wstring_view(L"?>") : std::wstring_view(L"-->");
    size_t found = m_text.find(closing.data(), pos + 2, closing.size());
    pos = found == std::wstring::npos ? m_text.size() : found + closing.size();
}

bool CMarkupDoc::parseAttributes(size_t& pos, Element& element) {
    const size_t n = m_text.size();
    // An element's attributes are contiguous in m_attributes, starting at the count held before
    // its first one is added.
    element.firstAttribute = m_attributes.size();
    element.attributeCount = 0;
    int seen = 0;
    for (;;) {
        while (pos < n && isSpace(m_text[pos])) ++pos;
        // Reaching the end of the text is not an error here; the caller's start-tag closing check
        // then fails.
        if (pos >= n || m_text[pos] == L'/' || m_text[pos] == L'>') return true;
        size_t nameStart = pos;
        while (pos < n && isNameChar(m_text[pos])) ++pos;
        Span name{nameStart, pos - nameStart};
        while (pos < n && isSpace(m_text[pos])) ++pos;
        if (name.length == 0 || pos >= n || m_text[pos] != L'=') return fail(L"Error while parsing attributes", pos);
        ++pos;
        while (pos < n && isSpace(m_text[pos])) ++pos;
        // Only double-quoted values are accepted. A value runs to the next quote, so it may
        // contain '<' and '>'.
        if (pos >= n || m_text[pos] != L'"') return fail(L"Expected attribute value", pos);
        ++pos;
        size_t close = m_text.find(L'"', pos);
        if (close == std::wstring::npos) return fail(L"Error while parsing attribute string", pos);
        Span value = decodeInPlace(pos, close);
        pos = close + 1;
        // Attributes past the limit are still checked for syntax but not kept.
        if (seen++ < kMaxAttributes) {
            m_attributes.push_back(Attribute{name, value});
            ++element.attributeCount;
        }
    }
}

bool CMarkupDoc::parseStartTag(size_t& pos, int parent, int previous, int& created, bool& empty) {
    // At "<" that is not a comment: name, attributes, then "/>" or ">".
    const size_t n = m_text.size();
    ++pos;
    size_t nameStart = pos;
    while (pos < n && isNameChar(m_text[pos])) ++pos;
    if (pos == nameStart) return fail(L"Error parsing element name", pos);
    created = addElement();
    Element& element = m_elements[created];
    element.name = Span{nameStart, pos - nameStart};
    // The value starts as an empty span at the end of the name, and a self-closing element keeps
    // it that way.
    element.value = Span{pos, 0};
    element.parent = parent;
    // A new element is linked after its previous sibling, or else as its parent's first child.
    // Top-level elements have parent -1 and chain through next.
    if (previous >= 0) {
        m_elements[previous].next = created;
    } else if (parent >= 0) {
        m_elements[parent].child = created;
    }
    if (!parseAttributes(pos, m_elements[created])) return false;
    // "<a/>" is empty, but "<a / >" fails, because '/' must be followed directly by '>'.
    if (pos + 1 < n && m_text[pos] == L'/' && m_text[pos + 1] == L'>') {
        pos += 2;
        empty = true;
        return true;
    }
    if (pos < n && m_text[pos] == L'>') {
        ++pos;
        empty = false;
        return true;
    }
    return fail(L"Expected start-tag closing", pos);
}

bool CMarkupDoc::parseContent(size_t& pos, int element) {
    // Iterative over nesting depth, so a deeply nested document cannot exhaust the stack.
    struct Open {
        int element;
        int lastChild;
        bool hasValue;
    };
    // Each Open entry is an element whose end tag is still due, with its last linked child so the
    // next child is chained after it.
    std::vector<Open> open{{element, -1, false}};
    const size_t n = m_text.size();
    while (!open.empty()) {
        size_t textStart = pos;
        while (pos < n && m_text[pos] != L'<') ++pos;
        // Only the first text run, whitespace included, becomes the value: in "<a>x<b/>y</a>" the
        // value of a is "x", and "y" is dropped.
        if (!open.back().hasValue) {
            m_elements[open.back().element].value = decodeInPlace(textStart, pos);
            open.back().hasValue = true;
        }
        // Reaching the end of the text while any element is still open fails here.
        if (pos >= n) return fail(L"Expected end-tag start", pos);
        wchar_t next = pos + 1 < n ? m_text[pos + 1] : L'\0';
        if (next == L'/') {
            size_t tagStart = pos;
            pos += 2;
            size_t nameStart = pos;
            while (pos < n && isNameChar(m_text[pos])) ++pos;
            std::wstring_view closing = std::wstring_view(m_text).substr(nameStart, pos - nameStart);
            while (pos < n && isSpace(m_text[pos])) ++pos;
            // The end tag must name the innermost open element exactly. Whitespace is allowed
            // before '>', so "</a >" closes a, and "</>" never matches.
            if (closing != view(m_elements[open.back().element].name) || pos >= n || m_text[pos] != L'>') {
                return fail(L"Unmatched closing tag", tagStart);
            }
            ++pos;
            open.pop_back();
            continue;
        }
        if (next == L'!' || next == L'?') {
            skipComment(pos);
            continue;
        }
        int child = -1;
        bool empty = false;
        if (!parseStartTag(pos, open.back().element, open.back().lastChild, child, empty)) return false;
        open.back().lastChild = child;
        // Self-closing children are not pushed, so the loop goes on reading the parent's content.
        if (!empty) open.push_back({child, -1, false});
    }
    return true;
}

bool CMarkupDoc::parse() {
    const size_t n = m_text.size();
    size_t pos = 0;
    // lastTop links each new top-level element after the previous one, so several top-level
    // elements form one sibling chain starting at index 0.
    int lastTop = -1;
    for (;;) {
        // Text between top-level elements is skipped.
        while (pos < n && m_text[pos] != L'<') ++pos;
        if (pos >= n) {
            // Text with no element, such as only comments or whitespace, fails here. Once any
            // element exists, trailing text is ignored.
            if (m_elements.empty()) return fail(L"Expected start tag", pos);
            return true;
        }
        wchar_t next = pos + 1 < n ? m_text[pos + 1] : L'\0';
        if (next == L'!' || next == L'?') {
            skipComment(pos);
            continue;
        }
        int created = -1;
        bool empty = false;
        if (!parseStartTag(pos, -1, lastTop, created, empty)) return false;
        if (!empty && !parseContent(pos, created)) return false;
        lastTop = created;
    }
}

}  // namespace SkinKit
