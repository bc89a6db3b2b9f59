#include "programs/entry/EntryErrorBox.h"

#include "common/ErrorNotice.h"
#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/Services.h"

namespace il::entry {

void reportEntryError(Services& sv, int errorNumber) {
    drawErrorNotice(sv.console, errorNumber, {Colour::BrightWhite, Colour::Black});
    while (!(sv.keyboard.waitKey() == keys::Esc)) {
    }
    handOver("TLX03");
}

} // namespace il::entry
