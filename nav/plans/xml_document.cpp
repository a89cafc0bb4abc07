// Parsing an XML plan with line numbers kept, and a guard against nesting that would exhaust
// the parser's recursion.
#include "xml_document.h"

namespace rapidxml = boost::property_tree::detail::rapidxml;

namespace {

constexpr int ParseFlags = rapidxml::parse_validate_closing_tags | rapidxml::parse_trim_whitespace;

// Skips from `at` past `end`; false when the text ends first.
bool SkipPast(std::string_view text, size_t& at, std::string_view end) {
    const size_t found = text.find(end, at);
    if (found == std::string_view::npos)
        return false;
    at = found + end.size();
    return true;
}

// Skips a tag from its '<' past its '>', quoted attribute values included; true for "/>".
bool SkipTag(std::string_view text, size_t& at) {
    char quote = 0;
    for (++at; at < text.size(); ++at) {
        const char c = text[at];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            ++at;
            return text[at - 2] == '/';
        }
    }
    return false;
}

// How deep the elements nest, by a scan of the tags; the parser recurses once a level, so a
// file nested thousands deep is refused before it is parsed. Returns the offset of the tag that
// goes too deep, or npos.
size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at);
        if (rest.substr(0, 4) == "<!--") {
            if (!SkipPast(text, at, "-->"))
                return std::string_view::npos;
        } else if (rest.substr(0, 9) == "<![CDATA[") {
            if (!SkipPast(text, at, "]]>"))
                return std::string_view::npos;
        } else if (rest.substr(0, 2) == "<?" || rest.substr(0, 2) == "<!") {
            if (!SkipPast(text, at, ">"))
                return std::string_view::npos;
        } else if (rest.substr(0, 2) == "</") {
            --depth;
            if (!SkipPast(text, at, ">"))
                return std::string_view::npos;
        } else {
            const size_t tag = at;
            if (!SkipTag(text, at) && ++depth > XmlDocument::MaxDepth)
                return tag;
        }
    }
    return std::string_view::npos;
}

} // namespace

XmlDocument::XmlDocument() = default;
XmlDocument::~XmlDocument() = default;

bool XmlDocument::Parse(std::string_view text, PlanProblem& problem) {
    Text = text;
    const size_t tooDeep = TooDeepAt(text);
    if (tooDeep != std::string_view::npos) {
        problem = {LineAt(text, tooDeep), "elements nest deeper than 64: not a flight plan"};
        return false;
    }
    Buffer.assign(text.begin(), text.end());
    Buffer.push_back('\0');
    Document = std::make_unique<rapidxml::xml_document<char>>();
    try {
        Document->parse<ParseFlags>(Buffer.data());
    } catch (const rapidxml::parse_error& error) {
        const char* where = error.where<char>();
        const size_t offset =
            where != nullptr && where >= Buffer.data() && where < Buffer.data() + Buffer.size()
                ? static_cast<size_t>(where - Buffer.data())
                : 0;
        problem = {LineAt(text, offset), std::string("not well-formed XML: ") + error.what()};
        Document.reset();
        return false;
    }
    if (Root() == nullptr) {
        problem = {0, "no XML element in the file"};
        return false;
    }
    return true;
}

const XmlNode* XmlDocument::Root() const {
    return Document ? Document->first_node() : nullptr;
}

int XmlDocument::LineOf(const XmlNode& node) const {
    const char* name = node.name();
    if (name < Buffer.data() || name >= Buffer.data() + Buffer.size())
        return 0;
    return LineAt(Text, static_cast<size_t>(name - Buffer.data()));
}

std::string_view LocalName(const XmlNode& node) {
    const std::string_view name(node.name(), node.name_size());
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

const XmlNode* FirstChild(const XmlNode& node, std::string_view name) {
    for (const XmlNode* child = node.first_node(); child != nullptr; child = child->next_sibling())
        if (child->type() == rapidxml::node_element && LocalName(*child) == name)
            return child;
    return nullptr;
}

const XmlNode* NextSibling(const XmlNode& node, std::string_view name) {
    for (const XmlNode* sibling = node.next_sibling(); sibling != nullptr;
         sibling = sibling->next_sibling())
        if (sibling->type() == rapidxml::node_element && LocalName(*sibling) == name)
            return sibling;
    return nullptr;
}

std::string_view ChildText(const XmlNode& node, std::string_view name) {
    const XmlNode* child = FirstChild(node, name);
    return child == nullptr ? std::string_view()
                            : std::string_view(child->value(), child->value_size());
}

std::optional<std::string_view> AttributeValue(const XmlNode& node, std::string_view name) {
    for (const auto* attribute = node.first_attribute(); attribute != nullptr;
         attribute = attribute->next_attribute())
        if (std::string_view(attribute->name(), attribute->name_size()) == name)
            return std::string_view(attribute->value(), attribute->value_size());
    return std::nullopt;
}
