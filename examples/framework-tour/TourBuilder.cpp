/*
 * Adds the context to a new object, builds the layout template from it and instantiates that under
 * the scene root. The context has to come first because the template is made from it.
 */
#include "examples/framework-tour/TourBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "examples/framework-tour/TourContext.h"
#include "examples/framework-tour/TourLayout.h"

namespace Korvanel::Examples::FrameworkTour {

TourContext& TourBuilder::Build(TourOptions options)
{
    TourContext& context = Engine::Scene::CreateObject("Context").AddComponent<TourContext>(std::move(options));
    Engine::Scene::Instantiate(TourLayout::Template(context), Engine::Scene::Root());
    return context;
}

} // namespace Korvanel::Examples::FrameworkTour
