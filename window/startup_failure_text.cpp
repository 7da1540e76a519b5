/*
 * Names an error by its dynamic type and lays out the two-line start-up report.
 */
#include "window/startup_failure_text.h"

#include "conversion/errors.h"

#include <cstdio>

namespace zelk {

std::string ErrorClassName(const std::exception& error)
{
    // The pointer form of dynamic_cast yields null for a foreign type instead of throwing.
    if (const auto* ours = dynamic_cast<const Exception*>(&error))
        return ours->ClassName();
    return "Exception";
}

std::string StartupFailureText(const std::string& className, const std::string& module, const void* address,
                               const std::string& message)
{
    // snprintf cuts the first line at 511 characters if the names are long; the message is
    // appended separately and keeps its full length.
    char head[512];
    std::snprintf(head, sizeof head, "Exception %s in module %s at %p.", className.c_str(), module.c_str(), address);
    std::string text = head;
    text += '\n';
    text += message;
    // Unlike the error box's rule, only a full stop itself is not repeated.
    if (!message.empty() && message.back() != '.')
        text += '.';
    return text;
}

}  // namespace zelk
