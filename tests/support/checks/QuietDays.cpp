// Linked into every test and fuzz target that runs game code: each quiet day
// of the registry's day loop first checks that the loop watches every person
// a quiet day's rule applies to, and throws when one is missing, so that a
// new way of starting a pregnancy, a detention or an adult's nanny that does
// not report the person fails where it is first exercised.
#include "people/PeopleManager.h"

namespace {

const bool kChecked = (PeopleManager::checkQuietWatch = true);

}  // namespace
