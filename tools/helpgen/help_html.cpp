// help_html.cpp: writing the help topics as a single HTML page with its own style sheet.
#include "tools/helpgen/help_html.h"

namespace {

// Turns parsed help topics into HTML text, either as a complete page with its styles inline or as
// a bare fragment of links and sections. Both writers walk the topics twice, first for the links
// and then for the sections, so the links stand in the same order as the sections. The section
// bodies come from the shared TopicBlocks, which picks a tag for each block and gets its text from
// Spans and Escape. Output grows by appending to a string, and nothing is kept between calls.
const char* const PageStyle =
    "body{margin:0;font-family:\"Segoe UI\",Tahoma,Arial,sans-serif;font-size:16px;line-height:1.55;"
    "color:#222;background:#eef2f6}\n"
    "header{background:#1f4e79;color:#fff;padding:28px 0 20px}\n"
    "header h1{margin:0;font-size:30px;font-weight:600}\n"
    "nav{margin-top:10px}nav a{color:#cfe3f7;margin-right:18px;text-decoration:none;font-weight:600}\n"
    "nav a:hover{text-decoration:underline}\n"
    ".page{max-width:760px;margin:0 auto;padding:0 24px}\n"
    "section{background:#fff;border-radius:8px;box-shadow:0 1px 4px rgba(0,0,0,.12);"
    "margin:24px 0;padding:8px 32px 20px}\n"
    "h2{color:#1f4e79;font-size:24px;border-bottom:2px solid #d7e3ef;padding-bottom:6px}\n"
    "h3{color:#1f4e79;font-size:18px;margin:22px 0 6px}\n"
    "ul{padding-left:22px}li{margin:4px 0}\n"
    "footer{color:#667;font-size:13px;text-align:center;padding:8px 0 28px}\n";

// Works byte by byte in one pass, so the ampersand of an inserted entity is not escaped again.
// UTF-8 sequences pass through unchanged, since their bytes are all 0x80 or above. The double
// quote is replaced because results also go into double-quoted attributes; the single quote is
// not, so do not put a result into a single-quoted one.
std::string Escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"') {
            out += "&quot;";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Spans(const HelpBlock& block)
{
    std::string out;
    for (const HelpSpan& span : block.spans) {
        // Escaping comes before the bold tags are added, or the tags themselves would show as
        // text.
        out += span.bold ? "<strong>" + Escape(span.text) + "</strong>" : Escape(span.text);
    }
    return out;
}

}  // namespace

namespace {

// The leading space lets the result follow the tag name directly. A block for any pointer gets no
// attribute, which covers every block parsed for HelpForWindows.
const char* PointerAttribute(const HelpBlock& block)
{
    return block.pointer == HelpTouchPointer   ? " data-pointer=\"touch\""
           : block.pointer == HelpMousePointer ? " data-pointer=\"mouse\""
                                               : "";
}

// The blocks of one topic: headings as h3 (the topic's own title is h2), list items grouped in a list.
std::string TopicBlocks(const HelpTopic& topic)
{
    std::string out;
    bool inList = false;
    for (const HelpBlock& block : topic.blocks) {
        // A run of items shares one list: item, item, paragraph opens the list at the first item
        // and closes it at the paragraph. A change of pointer between items does not split the
        // list.
        if (block.kind == HelpListItem && !inList) {
            out += "<ul>\n";
            inList = true;
        } else if (block.kind != HelpListItem && inList) {
            out += "</ul>\n";
            inList = false;
        }
        const char* tag = block.kind == HelpHeading ? "h3" : block.kind == HelpListItem ? "li" : "p";
        out += std::string("<") + tag + PointerAttribute(block) + ">" + Spans(block) + "</" + tag + ">\n";
    }
    // A topic that ends in a list has no later block to close it.
    if (inList) {
        out += "</ul>\n";
    }
    return out;
}

}  // namespace

std::string WriteHelpHtml(const HelpDocument& document)
{
    // main searches this text for the exact opening html tag to put in another language. If its
    // spelling changes here, that search finds nothing and the page stays marked as English.
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
                       Escape(document.title) + "</title>\n<style>\n" + PageStyle + "</style>\n</head>\n<body>\n";
    page += "<header><div class=\"page\"><h1>" + Escape(document.title) + "</h1>\n<nav>";
    for (const HelpTopic& topic : document.topics) {
        page += "<a href=\"#" + Escape(topic.contextName) + "\">" + Escape(topic.title) + "</a>";
    }
    page += "</nav></div></header>\n<main class=\"page\">\n";
    for (const HelpTopic& topic : document.topics) {
        page += "<section id=\"" + Escape(topic.contextName) + "\">\n<h2>" + Escape(topic.title) + "</h2>\n";
        page += TopicBlocks(topic);
        page += "</section>\n";
    }
    page += "</main>\n<footer>" + Escape(document.title) + "</footer>\n</body>\n</html>\n";
    return page;
}

std::string WriteHelpFragment(const HelpDocument& document)
{
    std::string out = "<nav class=\"help-topics\" aria-label=\"Topics\">";
    for (const HelpTopic& topic : document.topics) {
        // The prefix before the context name must be the same here and in the section ids below,
        // or the links lead nowhere. The data attributes carry the name without the prefix.
        out += "<a href=\"#help-" + Escape(topic.contextName) + "\" data-topic-link=\"" + Escape(topic.contextName) +
               "\">" + Escape(topic.title) + "</a>";
    }
    out += "</nav>\n";
    for (const HelpTopic& topic : document.topics) {
        // The negative tabindex lets a script move focus to the section without adding it to the
        // tab order.
        out += "<section id=\"help-" + Escape(topic.contextName) + "\" data-topic=\"" + Escape(topic.contextName) +
               "\" tabindex=\"-1\">\n<h2>" + Escape(topic.title) + "</h2>\n";
        out += TopicBlocks(topic);
        out += "</section>\n";
    }
    return out;
}
