#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <utility>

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
