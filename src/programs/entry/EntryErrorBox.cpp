/*
 * Logs an entry program's runtime error and shows its number, then ignores every key but Esc
 * before handing over to TLX03, which ends the call.
 */
#include "programs/entry/EntryErrorBox.h"

#include "common/ErrorNotice.h"
#include "services/Console.h"
#include "services/Errors.h"
#include "services/Keyboard.h"
#include "services/Services.h"

namespace il::entry {

void reportEntryError(Services& sv, const RuntimeError& error) {
    writeToErrorLog(error);
    drawErrorNotice(sv.console, error.number(), {Colour::BrightWhite, Colour::Black});
    while (!(sv.keyboard.waitKey() == keys::Esc)) {
    }
    handOver("TLX03");
}

} // namespace il::entry
