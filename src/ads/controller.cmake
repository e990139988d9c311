# The ad behaviours, the controller and the native ad panel, over the engine and the networks' interfaces.
add_library(tl_ads STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ad_access.cpp
  ${CMAKE_CURRENT_LIST_DIR}/admob_native.cpp
  ${CMAKE_CURRENT_LIST_DIR}/google_admob_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/networks.cpp
)
target_include_directories(tl_ads PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(tl_ads PUBLIC tl_ads_sdk tl_engine PRIVATE tl_warnings)
