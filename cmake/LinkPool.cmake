# Linked statically (LUMRIK_SHARED_LIBS off), a test program or fuzz target pulls in the whole core library,
# and with the sanitizers one link holds about 2 GB. Ninja would start as many links as it has jobs at the end of a build, which can exhaust
# the memory of a machine with many cores; links share a pool of one per 4 GB of memory instead.
cmake_host_system_information(RESULT lumrik_memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR lumrik_link_jobs "${lumrik_memory_mib} / 4096")
if(lumrik_link_jobs LESS 1)
    set(lumrik_link_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS lumrik_link=${lumrik_link_jobs})
set(CMAKE_JOB_POOL_LINK lumrik_link)
