/*
 * Registers the test elements and their lists, sets clipboard formats after the inherited
 * creation, and keeps openings tied to their host by code. A host creates its list and hands it
 * boCode as ParentCode, which Adopt passes on to openings without a parent. The deep flag decides
 * whether the openings are cleared, written and read along with the host.
 */
#include "testelements.h"

using namespace zor;

namespace zortest {

ZOR_REGISTER_CLASS(TTestElement) {}

void TTestElement::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    ClipboardFormat = "TTestElement";
}

ZOR_REGISTER_CLASS(TTestElements) {}

void TTestElements::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    ClipboardFormat = "TTestElements";
}

ZOR_REGISTER_CLASS(TTestOpening) { p.Integer("toParent", &TTestOpening::toParent).Default(-1); }

void TTestOpening::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    ClipboardFormat = "TTestOpening";
}

ZOR_REGISTER_CLASS(TTestOpenings) {}

void TTestOpenings::Adopt(TElement& Element) {
    inherited::Adopt(Element);
    auto& opening = static_cast<TTestOpening&>(Element);
    // -1 marks an opening without a parent; one that already names a parent keeps it.
    if (opening.toParent == -1) opening.toParent = ParentCode;
}

ZOR_REGISTER_CLASS(TTestHost) {}

void TTestHost::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    ClipboardFormat = "TTestHost";
    Openings = TTestOpenings::make(this);
    Openings->ParentCode = boCode;
}

void TTestHost::RenewCodes() {
    inherited::RenewCodes();
    Openings->ParentCode = boCode;
    Openings->RenewCodes();
    // The openings still hold the host's old code, and Adopt would not replace it because it is
    // not -1, so it is overwritten here.
    for (TBunObject* item : *Openings) static_cast<TTestOpening*>(item)->toParent = boCode;
}

void TTestHost::ResetToDefaults(bool Deep) {
    inherited::ResetToDefaults(Deep);
    if (Deep) Openings->Clear();
}

void TTestHost::WriteExtras(MemoryStream& Stream, bool Deep) {
    inherited::WriteExtras(Stream, Deep);
    if (Deep) Openings->WriteToStream(Stream, Deep);
}

void TTestHost::ReadExtras(MemoryStream& Stream, bool Deep) {
    inherited::ReadExtras(Stream, Deep);
    if (Deep) Openings->ReadFromStream(Stream, Deep);
}

ZOR_REGISTER_CLASS(TTestHosts) {}

void TTestHosts::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    ClipboardFormat = "TTestHosts";
}

ZOR_REGISTER_CLASS(TTestPartition) {}
ZOR_REGISTER_CLASS(TTestPartitions) {}

}  // namespace zortest
