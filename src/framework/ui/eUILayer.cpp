#include "framework/ui/eUILayer.h"

namespace brume {

const char* UILayerName(eUILayer layer) {
    switch (layer) {
        case eUILayer::Background:
            return "Background";
        case eUILayer::Menu:
            return "Menu";
        case eUILayer::Popup:
            return "Popup";
        case eUILayer::AlwaysOnTop:
            return "AlwaysOnTop";
    }
    return "?";
}

}  // namespace brume
