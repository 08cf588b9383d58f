/*
 * Keeps one bundle for the whole process, built at first use; SetCurrent replaces its content in
 * place, so references from Current() stay valid.
 */
#include "workspace/ViewModels/StudyServices.h"

namespace orbalt {

namespace {

StudyServices& CurrentServices()
{
    static StudyServices services;
    return services;
}

}  // namespace

const StudyServices& StudyServices::Current()
{
    return CurrentServices();
}

void StudyServices::SetCurrent(StudyServices services)
{
    CurrentServices() = std::move(services);
}

}  // namespace orbalt
