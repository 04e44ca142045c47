// What the circumstances form, the sky view and the choice line keep between
// their screens: the typed circumstances, the stepped moment and site, the
// automatic search and the saved picture of the text form.
#pragma once

namespace vesk::umbrix {

/// The state of the circumstance screens of one eclipse.
struct SkySession {};

} // namespace vesk::umbrix
