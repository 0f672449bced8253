// The Constructions tab showing each construction type over a house with constructions of every
// type: the one-sided, two-sided and glazed contents with their lists, details and layer frames.
#include <memory>
#include <string>

#include "building/designvariation.h"
#include "building/project.h"
#include "constructions/constructionlist.h"
#include "constructions/constructionspage.h"
#include "platform/userinterface.h"
#include "shots/shots.h"

namespace zor {

void RegisterConstructionTypeShots(std::function<TProject*()> project) {
    static const char* const names[] = {"externalwall", "window",   "door", "floorceiling",
                                        "internalwall", "roof", "skylight", "roofwindow"};
    for (int type = 0; type <= ctRoofWindow; ++type) {
        RegisterShot(std::string("constructions-tab-") + names[type], [project, type]() -> std::unique_ptr<QWidget> {
            TProject* p = project();
            ScopedRecordingUI quiet;
            TDesignVariation* dv = p ? p->Current() : nullptr;
            if (dv) dv->dvLastUsedConstructionType = static_cast<TConstructionType>(type);
            auto page = std::make_unique<TfrmConstructionsMain>(nullptr);
            page->resize(1000, 760);
            page->setProject(p);
            page->setDesignVariation(dv);
            page->load();
            return page;
        });
    }
}

}  // namespace zor
