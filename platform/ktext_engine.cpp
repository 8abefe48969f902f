// Temporary stand-in: replaced by the text engine's font library handling.
#include "platform/ktext_engine.h"

namespace KTextEngine {

void shutdown()
{
}

} // namespace KTextEngine
