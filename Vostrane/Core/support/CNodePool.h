#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace NSVostrane
{

// Hands out list nodes from blocks of fPoolGrowSize nodes, so that taking a
// node costs an allocation only once per block. Nodes are never given back
// to the system one by one: a freed node goes onto the free list, chained
// through its fSucc field, and only FreeAll (run by the destructor) frees the
// blocks. TNode must be default-constructible and have a field fSucc to which
// a TNode* converts. Main thread only.
template <typename TNode> class CNodePool
{
public:
    explicit CNodePool(u32 growSize) : fPoolGrowSize(growSize == 0 ? 1 : growSize) {}
    CNodePool(const CNodePool&) = delete;
    CNodePool& operator=(const CNodePool&) = delete;
    virtual ~CNodePool() { FreeAll(); }

    // A node from the free list, growing the pool by one block when it is empty.
    TNode* AllocNode()
    {
        if (fFirstFreeNode == nullptr)
        {
            GrowPool();
        }
        TNode* node = fFirstFreeNode;
        fFirstFreeNode = static_cast<TNode*>(node->fSucc);
        node->fSucc = nullptr;
        --fFreeNodes;
        ++fAllocatedNodes;
        return node;
    }

    // Puts a node taken from this pool back on the free list.
    void FreeNode(TNode* node)
    {
        node->fSucc = fFirstFreeNode;
        fFirstFreeNode = node;
        ++fFreeNodes;
        --fAllocatedNodes;
    }

    // Frees every block; every node handed out becomes invalid.
    void FreeAll()
    {
        while (fNodePoolArray != nullptr)
        {
            fNodePoolArray = std::move(fNodePoolArray->fPrevious);
        }
        fFirstFreeNode = nullptr;
        fAllocatedNodes = 0;
        fFreeNodes = 0;
    }

    // Adds one block of fPoolGrowSize nodes to the head of the free list.
    void GrowPool()
    {
        auto block = std::make_unique<CNodePoolArray>(fPoolGrowSize);
        for (u32 i = 0; i + 1 < fPoolGrowSize; ++i)
        {
            block->fNodes[i].fSucc = &block->fNodes[i + 1];
        }
        block->fNodes[fPoolGrowSize - 1].fSucc = fFirstFreeNode;
        fFirstFreeNode = &block->fNodes[0];
        block->fPrevious = std::move(fNodePoolArray);
        fNodePoolArray = std::move(block);
        fFreeNodes += fPoolGrowSize;
    }

    // Frees every block none of whose nodes is handed out. Nodes in use do
    // not move, so pointers to them stay valid; the free nodes of the blocks
    // that stay keep their order on the free list.
    void FreeUnusedBlocks()
    {
        std::vector<CNodePoolArray*> blocks;
        for (CNodePoolArray* block = fNodePoolArray.get(); block != nullptr;
             block = block->fPrevious.get())
        {
            blocks.push_back(block);
        }
        const std::less<const TNode*> before;
        const auto byStart = [&before](const CNodePoolArray* a, const CNodePoolArray* b)
        { return before(a->fNodes.get(), b->fNodes.get()); };
        std::sort(blocks.begin(), blocks.end(), byStart);
        std::vector<u32> freeCounts(blocks.size(), 0);
        std::vector<std::pair<TNode*, std::size_t>> freeNodes;
        for (TNode* node = fFirstFreeNode; node != nullptr; node = static_cast<TNode*>(node->fSucc))
        {
            // The last block that starts at or before the node holds it.
            const auto after =
                std::upper_bound(blocks.begin(), blocks.end(), node,
                                 [&before](const TNode* n, const CNodePoolArray* block)
                                 { return before(n, block->fNodes.get()); });
            const std::size_t index = static_cast<std::size_t>(after - blocks.begin()) - 1;
            ++freeCounts[index];
            freeNodes.emplace_back(node, index);
        }

        TNode* firstFree = nullptr;
        TNode* lastFree = nullptr;
        u32 kept = 0;
        for (const auto& [node, index] : freeNodes)
        {
            if (freeCounts[index] != fPoolGrowSize)
            {
                if (lastFree == nullptr)
                {
                    firstFree = node;
                }
                else
                {
                    lastFree->fSucc = node;
                }
                lastFree = node;
                ++kept;
            }
        }
        if (lastFree != nullptr)
        {
            lastFree->fSucc = nullptr;
        }

        std::vector<const CNodePoolArray*> unused;
        for (std::size_t i = 0; i < blocks.size(); ++i)
        {
            if (freeCounts[i] == fPoolGrowSize)
            {
                unused.push_back(blocks[i]);
            }
        }
        std::unique_ptr<CNodePoolArray>* slot = &fNodePoolArray;
        while (*slot != nullptr)
        {
            if (std::find(unused.begin(), unused.end(), slot->get()) != unused.end())
            {
                *slot = std::move((*slot)->fPrevious);
            }
            else
            {
                slot = &(*slot)->fPrevious;
            }
        }
        fFirstFreeNode = firstFree;
        fFreeNodes = kept;
    }

    u32 GetAllocatedNodeCount() const { return fAllocatedNodes; }
    u32 GetFreeNodeCount() const { return fFreeNodes; }

    // Number of blocks the pool owns.
    u32 CountBlocks() const
    {
        u32 count = 0;
        for (const CNodePoolArray* block = fNodePoolArray.get(); block != nullptr;
             block = block->fPrevious.get())
        {
            ++count;
        }
        return count;
    }

private:
    // One block of nodes allocated as a single array, and the block before it.
    struct CNodePoolArray
    {
        explicit CNodePoolArray(u32 size) : fNodes(std::make_unique<TNode[]>(size)) {}

        std::unique_ptr<TNode[]> fNodes;
        std::unique_ptr<CNodePoolArray> fPrevious;
    };

    TNode* fFirstFreeNode = nullptr;
    std::unique_ptr<CNodePoolArray> fNodePoolArray;
    u32 fPoolGrowSize;
    u32 fAllocatedNodes = 0;
    u32 fFreeNodes = 0;
};

} // namespace NSVostrane
