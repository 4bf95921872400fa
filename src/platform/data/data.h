#pragma once
// The data module in one include:
//   reflect.h            registering types: LT_REFLECT, LT_REGISTER_COMPONENT / RECORD / ENUM / TRANSFORM
//   registry.h           the registered types, their fields and designer-callable methods
//   field_codec.h        field kinds and how other modules add their own
//   asset.h              Asset<T>: shared data assets
//   designer_callback.h  DesignerCallback: designer-made call lists
//   content_library.h    the content folder, shared assets and templates, resources
//   instantiate.h        Instantiate of objects and templates
//   scene_loader.h       reading a scene file into a new scene
//   scene_manager.h      the build list, LoadScene, LoadSceneAsync

#include "platform/data/asset.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/data/designer_callback.h"
#include "platform/data/field_codec.h"
#include "platform/data/instantiate.h"
#include "platform/data/reflect.h"
#include "platform/data/registry.h"
#include "platform/data/scene_loader.h"
#include "platform/data/scene_manager.h"
#include "platform/data/template.h"
