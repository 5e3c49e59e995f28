# Warnings for the project's own targets; CI turns them into errors
# through CMAKE_COMPILE_WARNING_AS_ERROR (see the Makefile).
add_compile_options(-Wall -Wextra -Wshadow $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>
                    $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast>
                    -Wcast-align $<$<COMPILE_LANGUAGE:CXX>:-Woverloaded-virtual> -Wformat=2)
add_compile_definitions(QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING
                        QT_USE_QSTRINGBUILDER)

# Hardening for every build that is not a debug build.
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-fstack-protector-strong>
                    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
add_link_options(-Wl,-z,relro,-z,now)

if(VV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(VV_BUILD_FUZZ)
  # Coverage instrumentation for everything; the fuzz targets add the driver.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
