#pragma once

// The number-reading rule of the data files lives with the record fields in the services, so
// that a numeric field can be read wherever a record is laid out.
#include "services/NumberReading.h"
