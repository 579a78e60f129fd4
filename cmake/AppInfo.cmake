# What a publisher changes, here or with -D. The code reads these from "services/AppInfo.h".
set(PEMORO_APP_TITLE "Pemoro" CACHE STRING "This app's title")
set(PEMORO_APP_STORE_URL "https://example.com/apps/pemoro" CACHE STRING "This app's store page")
set(PEMORO_OTHER_APP_TITLE "Learn Numbers" CACHE STRING "The title of the app that the title screen promotes")
set(PEMORO_OTHER_APP_STORE_URL "https://example.com/apps/learn-numbers" CACHE STRING "That app's store page")
set(PEMORO_HOST_ACTIVITY_CLASS "com/example/pemoro/MainActivity" CACHE STRING "The Java class that has callShare")
