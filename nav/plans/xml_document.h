// An XML plan file parsed by Boost.PropertyTree's XML parser (the RapidXML it carries), used
// directly so that every element keeps the line it stands on for messages.
#pragma once

#include "flight_plan.h"

#include <boost/property_tree/detail/rapidxml.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

using XmlNode = boost::property_tree::detail::rapidxml::xml_node<char>;

class XmlDocument {
  public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Parses `text`: false with the line and reason where it is not well-formed XML, or nests
    // deeper than MaxDepth elements.
    bool Parse(std::string_view text, PlanProblem& problem);

    // The first element of the document, or null.
    const XmlNode* Root() const;

    // The line on which `node`'s tag stands.
    int LineOf(const XmlNode& node) const;

    static constexpr int MaxDepth = 64;

  private:
    std::string_view Text;    // the caller's text, for line numbers
    std::vector<char> Buffer; // the parser's copy, which it changes in place
    std::unique_ptr<boost::property_tree::detail::rapidxml::xml_document<char>> Document;
};

// The element's name without a namespace prefix ("gpx:rte" is "rte").
std::string_view LocalName(const XmlNode& node);

// The first child element called `name` (local name), or null; and the next sibling so called.
const XmlNode* FirstChild(const XmlNode& node, std::string_view name);
const XmlNode* NextSibling(const XmlNode& node, std::string_view name);

// The text of the child element `name`, or empty.
std::string_view ChildText(const XmlNode& node, std::string_view name);

// The value of the attribute `name`, or nothing.
std::optional<std::string_view> AttributeValue(const XmlNode& node, std::string_view name);
