/*
 * Supplies the fixed opening text, two newline-terminated lines, for the tool's XML files.
 */
#include "content/tool/xml_out.h"

namespace art {

std::string xmlPreamble()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!-- Made by glom_content from the art tables in content/tool; edit those, not this. -->\n";
}

} // namespace art
